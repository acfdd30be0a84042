// Numbers in a save file that no run of the game writes: each is read into the range the game
// works with, and none reaches arithmetic that overflows (the dev build's sanitizer would stop
// the test if one did).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "game/board/generators/GeneratorItemController.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/effects/generator/GeneratorCooldownEffect.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/support/GameRun.h"
#include "tests/support/TempDataFolder.h"

using lumi::DataFolder;
using lumi::JsonValue;
using save_test::GameRun;

namespace {

constexpr const char* kMain = "game_save.json";

struct NumberCase {
    const char* name;
    const char* member;  // of playerProgressData
    JsonValue value;
    int (*read)();       // what the restored game shows of it
    int expected;
};
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedNumbersTest : public ::testing::TestWithParam<NumberCase> {
protected:
    SavedNumbersTest() { lumi::Clock::SetFixedUtc(save_test::kStartUtc); }
    ~SavedNumbersTest() override { lumi::Clock::UseSystem(); }

    lumi::test::TempDataFolder data;
};

int Level() { return PlayerProgress::Level(); }
int Energy() { return PlayerProgress::Energy(); }
int MaxEnergy() { return PlayerProgress::MaxEnergy(); }
int Coins() { return PlayerProgress::Coins(); }
int Gems() { return PlayerProgress::Gems(); }
int XP() { return PlayerProgress::XP(); }

TEST_P(SavedNumbersTest, AreReadIntoTheirRanges) {
    {
        GameRun run;
        run.Start(false);
        PlayerProgress::SetCoins(40);
        ASSERT_TRUE(run.saves->SaveGame());
    }
    JsonValue file = JsonValue::parse(*DataFolder::ReadText(kMain));
    file["playerProgressData"][GetParam().member] = GetParam().value;
    if (std::string(GetParam().member) == "energy")
        file["playerProgressData"]["maxEnergy"] = 0;
    ASSERT_TRUE(DataFolder::WriteText(kMain, file.dump(4)));

    GameRun next;
    next.Start();
    next.Wait(130);  // through an energy cycle and an auto-save
    ASSERT_TRUE(next.saves->HasBufferedSaveData()) << "the file is the player's game, not refused";
    EXPECT_EQ(GetParam().read(), GetParam().expected);
    EXPECT_TRUE(next.saves->SaveGame());
}

const int kMaxLevel = PlayerProgress::MaxLevel();
constexpr int64_t kMinInt64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMaxInt64 = std::numeric_limits<int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Values, SavedNumbersTest,
    ::testing::Values(
        NumberCase{"LevelIntMax", "level", INT_MAX, Level, kMaxLevel},
        NumberCase{"LevelBeyondInt", "level", 1e300, Level, kMaxLevel},
        NumberCase{"LevelNegative", "level", -5, Level, 1},
        NumberCase{"EnergyIntMinNoMaximum", "energy", INT_MIN, Energy, 0},
        NumberCase{"EnergyHugeNoMaximum", "energy", 1e300, Energy, PlayerProgress::HARD_CAP_ENERGY},
        NumberCase{"MaxEnergyNegative", "maxEnergy", -100, MaxEnergy, 0},
        NumberCase{"CoinsNegative", "coins", -1e300, Coins, 0},
        NumberCase{"CoinsBeyondInt", "coins", 18446744073709551615ull, Coins, INT_MAX},
        NumberCase{"GemsNegative", "gems", INT_MIN, Gems, 0},
        NumberCase{"XPBeyondInt", "xp", 1e19, XP, INT_MAX},
        NumberCase{"SaveTimeOldest", "lastSaveTime", kMinInt64, Coins, 40},
        NumberCase{"SaveTimeLatest", "lastSaveTime", kMaxInt64, Coins, 40},
        NumberCase{"SaveTimeBeyond", "lastSaveTime", -1e300, Coins, 40},
        NumberCase{"EnergyTimeOldest", "lastEnergyUpdateTime", kMinInt64, Coins, 40},
        NumberCase{"EnergyTimeLatest", "lastEnergyUpdateTime", kMaxInt64, Coins, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// A generator's rest saved as starting at either end of the 64-bit range is read within the
// window of saved times: the generator comes back and nothing overflows.
TEST(SavedEffectTimesTest, AreReadWithinTheWindowOfSavedTimes) {
    lumi::test::TempDataFolder data;
    lumi::Clock::SetFixedUtc(save_test::kStartUtc);
    for (const int64_t start : {kMinInt64, kMaxInt64}) {
        SCOPED_TRACE(start);
        {
            GameRun run;
            run.Start(false);
            ItemControllerBase* toolbox = run.Spawn("toolbox", {0, 0});
            dynamic_cast<GeneratorItemController&>(*toolbox).CooldownEffect()->StartCooldown(*toolbox);
            ASSERT_TRUE(run.saves->SaveGame());
        }
        JsonValue file = JsonValue::parse(*DataFolder::ReadText(kMain));
        for (JsonValue& effect : file["boardData"]["slots"][0]["effects"]) {
            JsonValue state = JsonValue::parse(effect["serializedData"].get<std::string>());
            if (state.contains("cooldownStartTimestamp"))
                state["cooldownStartTimestamp"] = start;
            effect["serializedData"] = state.dump();
        }
        ASSERT_TRUE(DataFolder::WriteText(kMain, file.dump(4)));

        GameRun next;
        next.Start();
        next.Wait(2);
        auto* toolbox = dynamic_cast<GeneratorItemController*>(next.ItemAt({0, 0}));
        ASSERT_TRUE(toolbox);
        EXPECT_TRUE(toolbox->CooldownEffect());
        EXPECT_TRUE(next.saves->SaveGame());
        ASSERT_TRUE(DataFolder::Delete(kMain) && DataFolder::Delete("game_save_backup.json"));
    }
    lumi::Clock::UseSystem();
}

}  // namespace
