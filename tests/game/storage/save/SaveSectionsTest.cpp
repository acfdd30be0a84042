// The save file's sections: the order a game writes them in, and what a section a feature adds
// gets from the save system (a place in the file, its change signals, its restore in order).
#include "game/storage/save/SaveSections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "engine/signal/Signal.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/support/GameRun.h"
#include "tests/support/TempDataFolder.h"

using lumi::JsonValue;
using save_test::GameRun;

namespace {

constexpr const char* kMain = "game_save.json";

// Lists an object's member names in the order its iteration yields them. The expected lists in
// these tests are not alphabetical, so they match only while JsonValue keeps members in the order
// of the text.
std::vector<std::string> Keys(const JsonValue& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// Call it after a save: the result of ReadText is dereferenced at once. A parse error is noted as
// a failure with the parser's message, but the caller still goes on with the value it gets.
JsonValue SavedFile() {
    JsonValue file;
    std::string error;
    EXPECT_TRUE(lumi::Json::Parse(*lumi::DataFolder::ReadText(kMain), file, error)) << error;
    return file;
}

class SaveSectionsTest : public ::testing::Test {
protected:
    SaveSectionsTest() { lumi::Clock::SetFixedUtc(save_test::kStartUtc); }
    // The clock is shared by the whole process, so the fixed time must not reach the tests that
    // run after this one.
    ~SaveSectionsTest() override { lumi::Clock::UseSystem(); }

    lumi::test::TempDataFolder data;
};

TEST_F(SaveSectionsTest, TheFileKeepsItsMembersInTheirOrder) {
    GameRun run;
    run.Start(false);
    // The item and the prize give `slots[0]` and `prizes[0]` something to hold; the cases below
    // read the keys of both.
    run.Spawn("screw_1", {0, 0});
    run.prizes->AddPrize(ItemDatabase::GetItem("screw_2"), 1, "Gift");
    ASSERT_TRUE(run.saves->SaveGame());
    const JsonValue file = SavedFile();

    struct Case {
        JsonValue member;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {file,
         {"boardData", "inventoryData", "prizeQueueData", "playerProgressData", "dialogueRewardsData",
          "saveVersion", "saveTimestamp"}},
        {file["boardData"], {"slots", "width", "height", "itemCount"}},
        {file["boardData"]["slots"][0], {"x", "y", "itemId", "hasItem", "effects"}},
        {file["inventoryData"], {"itemInstances", "capacity"}},
        {file["prizeQueueData"], {"prizes"}},
        {file["prizeQueueData"]["prizes"][0], {"itemId", "quantity", "sourceDescription"}},
        {file["playerProgressData"],
         {"coins", "gems", "xp", "level", "energy", "maxEnergy", "lastSaveTime", "lastEnergyUpdateTime"}},
        {file["dialogueRewardsData"], {"paidAnswers"}},
    };
    // The keys are compared as ordered vectors, so a swapped pair fails just as a missing key
    // does. The dump tells which of the unnamed cases it was.
    for (const Case& c : cases)
        EXPECT_EQ(Keys(c.member), c.keys) << c.member.dump();
}

// ---- A section of a feature's own

struct ProbeChangedSignal : lumi::Signal<int> {};

struct ProbeSaveData {
    // The default differs from the 0 that `live` is reset to and from the 12 a test saves, so a 7
    // in `seen` can only be a newly made record.
    int value = 7;
    bool operator==(const ProbeSaveData&) const = default;
};
LUMI_JSON_RECORD(ProbeSaveData, value)

// Keeps its state in `live`, and notes what its restore saw.
struct ProbeSaveSection {
    using Record = ProbeSaveData;
    static constexpr const char* kKey = "probeData";
    static constexpr RestoreOrder kRestoreOrder = RestoreOrder::InFileOrder;
    using ChangeSignals = SignalList<ProbeChangedSignal>;

    // Reads `live` at the moment of the save, so a test sets it before calling SaveGame.
    static ProbeSaveData Capture() { return {live}; }
    // Notes the coins at the moment of the call: had the progress not been put back yet, they
    // would be the new run's coins and not the saved ones.
    static void Restore(const ProbeSaveData& saved, SectionRestore& restore) {
        live = saved.value;
        seen.push_back({saved.value, PlayerProgress::Coins(), restore.TimePassed()});
    }

    struct Seen {
        int value;
        int coinsAlready;  // the progress is put back first
        int64_t timePassed;
        bool operator==(const Seen&) const = default;
    };
    // The section has static functions only, so its state is static too. It outlives each GameRun,
    // which lets a test look at it across a restart, and makes the fixture reset it.
    static inline int live = 0;
    static inline std::vector<Seen> seen;
};

class ProbeSectionTest : public SaveSectionsTest {
protected:
    ProbeSectionTest() {
        // The section is added before a test body creates its first GameRun, so both the saving
        // and the loading run know it.
        SaveSections::Add<ProbeSaveSection>();
        ProbeSaveSection::live = 0;
        ProbeSaveSection::seen.clear();
    }
    // The list of sections outlives the test. Left in it, `probeData` would turn up in the key
    // order that TheFileKeepsItsMembersInTheirOrder expects without it.
    ~ProbeSectionTest() override { SaveSections::Remove(ProbeSaveSection::kKey); }

    // The file one run leaves, to be edited and written back for the next run.
    static JsonValue SaveOnce() {
        GameRun run;
        run.Start(false);
        run.Wait(1);
        EXPECT_TRUE(run.saves->SaveGame());
        return SavedFile();
    }
    // Main file and backup get the same text, so an intact backup can't stand in for the edited
    // file.
    static void WriteBoth(const JsonValue& file) {
        for (const char* name : {kMain, "game_save_backup.json"})
            ASSERT_TRUE(lumi::DataFolder::WriteText(name, lumi::Json::Dump(file, lumi::JsonStyle::Pretty)));
    }
};

TEST_F(ProbeSectionTest, IsWrittenAfterTheOthersHeardAndPutBackInItsTurn) {
    {
        GameRun run;
        run.Start(false);
        run.Wait(1);  // past the first board's save
        PlayerProgress::AddCoins(40);
        // This save comes first so that the later NeedsSave is the work of the probe's signal and
        // not of the added coins.
        ASSERT_TRUE(run.saves->SaveGame());
        ProbeSaveSection::live = 12;
        lumi::Signals::Get<ProbeChangedSignal>().Dispatch(12);
        EXPECT_TRUE(run.saves->NeedsSave()) << "its change signal marks the game dirty";
        ASSERT_TRUE(run.saves->SaveGame());
    }
    const JsonValue file = SavedFile();
    EXPECT_EQ(Keys(file),
              (std::vector<std::string>{"boardData", "inventoryData", "prizeQueueData", "playerProgressData",
                                        "dialogueRewardsData", "probeData", "saveVersion", "saveTimestamp"}));
    EXPECT_EQ(file["probeData"], (JsonValue{{"value", 12}}));

    // Taken from the file, since the total also holds whatever coins the game began with, not just
    // the 40 added.
    const int savedCoins = file["playerProgressData"]["coins"].get<int>();
    // `live` survives the first run, so without this reset the 12 would be there even if nothing
    // had been restored.
    ProbeSaveSection::live = 0;
    lumi::Clock::Advance(90);
    GameRun next;
    next.Start();
    EXPECT_EQ(ProbeSaveSection::live, 12);
    // One entry means one restore. Its 90 is the clock's advance between the last save and the new
    // start.
    EXPECT_EQ(ProbeSaveSection::seen, (std::vector<ProbeSaveSection::Seen>{{12, savedCoins, 90}}));
}

TEST_F(ProbeSectionTest, AFileWithoutTheSectionGivesItANewRecord) {
    JsonValue file = SaveOnce();
    file.erase("probeData");
    WriteBoth(file);

    GameRun next;
    next.Start();
    // The section is restored once even with its key gone, and gets the default 7, not the 0 that
    // SaveOnce had written.
    ASSERT_EQ(ProbeSaveSection::seen.size(), 1u);
    EXPECT_EQ(ProbeSaveSection::seen[0].value, ProbeSaveData{}.value);
}

TEST_F(ProbeSectionTest, ASectionThatHoldsNoRecordMakesTheFileUnreadable) {
    JsonValue file = SaveOnce();
    file["probeData"] = {{"value", "twelve"}};
    WriteBoth(file);

    GameRun next;
    // The capture has to exist before Start, which is where the load logs its error.
    lumi::LogCapture log;
    next.Start();
    EXPECT_FALSE(next.saves->HasBufferedSaveData());
    EXPECT_TRUE(
        log.Contains(lumi::LogLevel::Error, "Failed to load game: member \"probeData\": member \"value\""))
        << "the message names the member";
    // One bad member refuses the file before this section's restore is called, so no half-read
    // record reaches it.
    EXPECT_TRUE(ProbeSaveSection::seen.empty());
}

}  // namespace
