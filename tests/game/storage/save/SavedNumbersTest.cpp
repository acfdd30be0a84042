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
#include "engine/core/Log.h"
#include "game/board/generators/LimitedGeneratorItemController.h"
#include "game/board/grid/BoardManager.h"
#include "game/effects/EffectConfig.h"
#include "game/effects/EffectDatabase.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/effects/generator/GeneratorCooldownEffect.h"
#include "game/effects/generator/GeneratorLimitedUseEffect.h"
#include "game/effects/special/marketstall/MarketEffect.h"
#include "game/effects/special/marketstall/MarketItemController.h"
#include "game/effects/special/treasurechest/TreasureChestItemController.h"
#include "game/effects/special/treasurechest/TreasureChestStateEffect.h"
#include "game/storage/inventory/InventorySaveData.h"
#include "game/storage/inventory/InventorySystem.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/support/GameRun.h"
#include "tests/support/TempDataFolder.h"

using lumi::DataFolder;
using lumi::JsonValue;
using save_test::GameRun;

namespace {

constexpr const char* kMain = "game_save.json";

// A table of saved values, each case on its own data folder with the runs' fixed clock.
template <class Case>
class SavedValuesTest : public ::testing::TestWithParam<Case> {
protected:
    // Saved times and the limits put on them depend on the current time, so it is pinned before a
    // run is created.
    SavedValuesTest() { lumi::Clock::SetFixedUtc(save_test::kStartUtc); }
    ~SavedValuesTest() override { lumi::Clock::UseSystem(); }

    lumi::test::TempDataFolder data;
};

struct NumberCase {
    const char* name;
    const char* member;  // of playerProgressData
    // Kept as JSON and not as an int, so that a case can hold what an int can't: a double such as
    // 1e300 or an unsigned 64-bit number.
    JsonValue value;
    int (*read)();       // what the restored game shows of it
    int expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

using SavedNumbersTest = SavedValuesTest<NumberCase>;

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
        // A known amount that the time cases look for again: 40 coins after the restart show that
        // an absurd time didn't cost the player the rest of the save.
        PlayerProgress::SetCoins(40);
        ASSERT_TRUE(run.saves->SaveGame());
    }
    JsonValue file = JsonValue::parse(*DataFolder::ReadText(kMain));
    file["playerProgressData"][GetParam().member] = GetParam().value;
    // The energy cases take the saved maximum away as well, so that the result comes from the
    // game's own bounds: 1e300 ends at HARD_CAP_ENERGY and INT_MIN at 0.
    if (std::string(GetParam().member) == "energy")
        file["playerProgressData"]["maxEnergy"] = 0;
    ASSERT_TRUE(DataFolder::WriteText(kMain, file.dump(4)));

    GameRun next;
    next.Start();
    next.Wait(130);  // through an energy cycle and an auto-save
    ASSERT_TRUE(next.saves->HasBufferedSaveData()) << "the file is the player's game, not refused";
    EXPECT_EQ(GetParam().read(), GetParam().expected);
    // Saving once more takes the corrected numbers through the writing side too, after the wait
    // has worked with them.
    EXPECT_TRUE(next.saves->SaveGame());
}

const int kMaxLevel = PlayerProgress::MaxLevel();
constexpr int64_t kMinInt64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMaxInt64 = std::numeric_limits<int64_t>::max();

// The values leave their range in different ways. -5 and INT_MIN fit an int but lie below the
// lowest allowed value. 18446744073709551615 is 2^64-1, too large for a signed 64-bit integer, and
// so is 1e19, as 2^63-1 is about 9.22e18. 1e300 fits no integer type, so it must be bounded before
// it is converted. The time cases have no range of their own to show and check the 40 coins
// instead.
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
    // Both ends are needed: a difference with the lowest value overflows in one direction, with
    // the highest in the other.
    for (const int64_t start : {kMinInt64, kMaxInt64}) {
        // Adds the start value to a failure's message, since both passes run the same lines.
        SCOPED_TRACE(start);
        {
            GameRun run;
            run.Start(false);
            ItemControllerBase* toolbox = run.Spawn("toolbox", {0, 0});
            // A rest is started so that the saved state has a start time to replace. The reference
            // cast throws if the toolbox is not a generator, which ends the test there.
            dynamic_cast<GeneratorItemController&>(*toolbox).CooldownEffect()->StartCooldown(*toolbox);
            ASSERT_TRUE(run.saves->SaveGame());
        }
        JsonValue file = JsonValue::parse(*DataFolder::ReadText(kMain));
        for (JsonValue& effect : file["boardData"]["slots"][0]["effects"]) {
            // An effect's state is JSON text held in a string of the outer file, so it is parsed,
            // edited and dumped back on its own.
            JsonValue state = JsonValue::parse(effect["serializedData"].get<std::string>());
            // An item can have several effects, and only a state that already has the member is
            // changed; adding it to another would test a record no effect writes.
            if (state.contains("cooldownStartTimestamp"))
                state["cooldownStartTimestamp"] = start;
            effect["serializedData"] = state.dump();
        }
        ASSERT_TRUE(DataFolder::WriteText(kMain, file.dump(4)));

        GameRun next;
        next.Start();
        next.Wait(2);
        // The pointer cast gives null both for an empty cell and for another kind of item, so the
        // assertion below covers the two.
        auto* toolbox = dynamic_cast<GeneratorItemController*>(next.ItemAt({0, 0}));
        ASSERT_TRUE(toolbox);
        EXPECT_TRUE(toolbox->CooldownEffect());
        EXPECT_TRUE(next.saves->SaveGame());
        // The next pass must start without this pass's files. Both deletions have to succeed, so
        // the backup must exist by now too.
        ASSERT_TRUE(DataFolder::Delete(kMain) && DataFolder::Delete("game_save_backup.json"));
    }
    lumi::Clock::UseSystem();
}

// One item's saved effect state with a member no run writes: the restored item holds it within
// what its effect can reach, and using the item again overflows nothing.
struct EffectNumber {
    const char* name;
    const char* itemId;
    // Null where a newly spawned item already saves the member; otherwise it brings the item into
    // a state that has it.
    void (*prepare)(GameRun& run, ItemControllerBase& item);  // before the first save
    const char* member;                                        // of the effect's state record
    JsonValue value;
    // Runs on the restarted game, after two seconds of play, with the restored item.
    void (*check)(GameRun& run, ItemControllerBase& item);
};
void PrintTo(const EffectNumber& c, std::ostream* os) {
    *os << c.name;
}

using SavedEffectNumbersTest = SavedValuesTest<EffectNumber>;

TEST_P(SavedEffectNumbersTest, AreHeldToWhatTheEffectCanReach) {
    const EffectNumber& c = GetParam();
    {
        GameRun run;
        run.Start(false);
        PlayerProgress::SetCoins(40);
        ItemControllerBase* item = run.Spawn(c.itemId, {2, 2});
        ASSERT_TRUE(item);
        if (c.prepare)
            c.prepare(run, *item);
        ASSERT_TRUE(run.saves->SaveGame());
    }
    JsonValue file = JsonValue::parse(*DataFolder::ReadText(kMain));
    // Guards against a case that tests nothing: if no effect has the member, the file would go
    // back unedited and the check could pass for the wrong reason.
    bool changed = false;
    for (JsonValue& slot : file["boardData"]["slots"]) {
        for (JsonValue& effect : slot["effects"]) {
            JsonValue state = JsonValue::parse(effect["serializedData"].get<std::string>());
            // A state may be something other than an object, which has no members to look up. Each
            // effect on the board that has the member gets the value, wherever its item stands.
            if (!state.is_object() || !state.contains(c.member))
                continue;
            state[c.member] = c.value;
            effect["serializedData"] = state.dump();
            changed = true;
        }
    }
    ASSERT_TRUE(changed) << c.member;
    ASSERT_TRUE(DataFolder::WriteText(kMain, file.dump(4)));

    GameRun next;
    next.Start();
    next.Wait(2);
    ItemControllerBase* item = next.ItemAt({2, 2});
    ASSERT_TRUE(item) << "the item is the player's, not dropped";
    c.check(next, *item);
    EXPECT_TRUE(next.saves->SaveGame());
}

// For items known to be generators: the cast throws for another type, and the item must have its
// cooldown effect.
GeneratorCooldownEffect& Rest(ItemControllerBase& item) {
    return *dynamic_cast<GeneratorItemController&>(item).CooldownEffect();
}

INSTANTIATE_TEST_SUITE_P(
    Effects, SavedEffectNumbersTest,
    ::testing::Values(
        // 2^31-1 items counted, then one more, overflowed the count.
        EffectNumber{"GeneratorCountIntMax", "toolbox", nullptr, "generationsCount", INT_MAX,
                     [](GameRun&, ItemControllerBase& item) {
                         // INT_MAX has to come back no higher than the limit, yet high enough that
                         // the single increment below starts the rest.
                         EXPECT_LE(Rest(item).generationsCount, Rest(item).MaxGenerationsBeforeCooldown());
                         Rest(item).IncrementGeneration(item);
                         EXPECT_TRUE(Rest(item).isOnCooldown);
                     }},
        EffectNumber{"GeneratorCountNegative", "toolbox", nullptr, "generationsCount", -5,
                     [](GameRun&, ItemControllerBase& item) { EXPECT_EQ(Rest(item).generationsCount, 0); }},
        EffectNumber{"GeneratorRestWithoutStart", "toolbox",
                     [](GameRun&, ItemControllerBase& item) { Rest(item).StartCooldown(item); },
                     "cooldownStartTimestamp", 0,
                     [](GameRun&, ItemControllerBase& item) {
                         EXPECT_FALSE(Rest(item).isOnCooldown) << "a rest with nothing to count from is over";
                     }},
        EffectNumber{"LimitedUsesHuge", "small_toolbox", nullptr, "generationsRemaining", 1000000,
                     [](GameRun&, ItemControllerBase& item) {
                         // A count above the maximum is cut to it: of 1000000 saved uses the item
                         // keeps as many as a full one has.
                         const auto* uses = dynamic_cast<LimitedGeneratorItemController&>(item).LimitedUseEffect();
                         EXPECT_EQ(uses->GenerationsRemaining(), uses->MaxGenerations());
                     }},
        EffectNumber{"ChestUsesIntMax", "TreasureChestLvl01", nullptr, "generationsRemaining", INT_MAX,
                     [](GameRun&, ItemControllerBase& item) {
                         // The same bound as for the limited generator, but kept by the chest's
                         // own state effect, so it needs its own case.
                         const auto* chest = dynamic_cast<TreasureChestItemController&>(item).StateEffect();
                         EXPECT_EQ(chest->GenerationsRemaining(), chest->MaxGenerations());
                     }},
        EffectNumber{"FrozenTurnsIntMin", "screw_1",
                     [](GameRun& run, ItemControllerBase& item) {
                         // The ice is added by hand so that the save has a `turnsRemaining` to
                         // replace.
                         item.AddEffect(run.manager->effectDatabase->GetEffect("Frozen")->CreateEffectInstance());
                     },
                     "turnsRemaining", INT_MIN,
                     [](GameRun&, ItemControllerBase& item) {
                         // A count below the range is not raised to 0, which would mean ice with
                         // no turns left; the effect starts again with its 3 turns.
                         EXPECT_EQ(item.GetEffect<FrozenEffect>()->CurrentTurns(), 3) << "new ice";
                     }},
        // A stall selling for -500 coins took them from the player when the sale ended.
        EffectNumber{"MarketPriceNegative", "market_stall",
                     [](GameRun&, ItemControllerBase& item) {
                         // The time handed in lies 10000 seconds before the fixed clock, so the
                         // restored stall deals with a sale from long before the restart.
                         dynamic_cast<MarketItemController&>(item).Effect()->SetMarketState(
                             true, lumi::Clock::UtcUnixSeconds() - 10000, "screw_1", 5);
                     },
                     "sellPrice", -500,
                     [](GameRun& run, ItemControllerBase&) {
                         // The wait gives the stall time to act on the sale. The balance must
                         // still be the 40 set before the save: a payout of -500 would have
                         // lowered it.
                         run.Wait(2);
                         EXPECT_EQ(PlayerProgress::Coins(), 40);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// A saved inventory of 2^31-1 places, and a board whose items all have empty ids.
TEST(SavedRecordsTest, AnInventoryClaimsNoMorePlacesThanTheGameCanGive) {
    lumi::test::TempDataFolder data;
    lumi::Clock::SetFixedUtc(save_test::kStartUtc);
    {
        GameRun run;
        run.Start(false);
        ASSERT_TRUE(run.saves->SaveGame());
    }
    JsonValue file = JsonValue::parse(*DataFolder::ReadText(kMain));
    // INT_MAX is a valid int, so the record parses without complaint and only the inventory's own
    // limit can stop it.
    file["inventoryData"]["capacity"] = INT_MAX;
    ASSERT_TRUE(DataFolder::WriteText(kMain, file.dump(4)));
    GameRun next;
    next.Start();
    // The claim is cut to the limit exactly; the save isn't refused and the capacity doesn't fall
    // back to a new game's.
    EXPECT_EQ(InventorySystem::Capacity(), InventorySaveData::kMaxCapacity);
    lumi::Clock::UseSystem();
}

TEST(SavedRecordsTest, ABoardOfEmptyItemIdsIsRefusedLikeUnknownItems) {
    lumi::test::TempDataFolder data;
    lumi::Clock::SetFixedUtc(save_test::kStartUtc);
    {
        GameRun run;
        run.Start(false);
        run.Spawn("screw_1", {0, 0});
        run.Spawn("toolbox", {3, 4});
        ASSERT_TRUE(run.saves->SaveGame());
    }
    JsonValue file = JsonValue::parse(*DataFolder::ReadText(kMain));
    // Empty slots are left as they are. Only slots marked as holding an item lose their id, so the
    // file still claims items that can't be looked up.
    for (JsonValue& slot : file["boardData"]["slots"])
        if (slot["hasItem"] == true)
            slot["itemId"] = "";
    ASSERT_TRUE(DataFolder::WriteText(kMain, file.dump(4)));
    lumi::LogCapture log;
    GameRun next;
    next.Start();
    // With each item left out nothing of the board remains, and the load treats that as a failed
    // file instead of starting the player on an empty board.
    EXPECT_FALSE(next.saves->HasBufferedSaveData()) << "no game to return to";
    EXPECT_TRUE(log.Contains("left out: no item id"));
    EXPECT_TRUE(log.Contains(lumi::LogLevel::Error, "No save file could be read"));
    bool keptAside = false;
    // Only the start of the name is compared, so the test doesn't depend on what the game puts
    // after it.
    for (const std::string& name : DataFolder::List())
        keptAside = keptAside || name.starts_with("game_save_unreadable_");
    EXPECT_TRUE(keptAside);
    lumi::Clock::UseSystem();
}

}  // namespace
