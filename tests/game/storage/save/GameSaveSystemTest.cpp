/*
 * Puts chosen texts into the main and backup save files, loads or saves, and compares the buffer,
 * the signals, the log and the files left on disk. A load takes the main file first and turns to
 * the backup when the main one is missing, unparsable or refused by validation; what it accepts
 * waits in a buffer. The scene holds the save system without a board, so a save here builds a
 * record of size 0x0 and is refused. That makes these tests about what a failed save must leave
 * untouched.
 */
#include "game/storage/save/GameSaveSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "engine/data/ReadLimits.h"
#include "engine/signal/Signal.h"
#include "game/storage/save/GameSaveSystemSignals.h"
#include "tests/game/storage/save/SaveFileFixtures.h"
#include "tests/support/TempDataFolder.h"

using lumi::DataFolder;
using lumi::Json;
using lumi::JsonStyle;
using lumi::LogCapture;
using lumi::LogLevel;
using lumi::Signals;

namespace {

constexpr const char* kMain = "game_save.json";
constexpr const char* kBackup = "game_save_backup.json";

class GameSaveSystemTest : public ::testing::Test {
protected:
    // Turns the four signals into one list of strings, so a test can compare their order, number
    // and reasons in a single check.
    GameSaveSystemTest() {
        Signals::Get<GameLoadedSignal>().AddListener(this, [this] { signals.push_back("loaded"); });
        Signals::Get<LoadFailedSignal>().AddListener(
            this, [this](const std::string& reason) { signals.push_back("load failed: " + reason); });
        Signals::Get<GameSavedSignal>().AddListener(this, [this] { signals.push_back("saved"); });
        Signals::Get<SaveFailedSignal>().AddListener(
            this, [this](const std::string& reason) { signals.push_back("save failed: " + reason); });
    }
    // The signals are global and the listeners hold this fixture, so they are removed before a
    // later test can call into a destroyed object.
    ~GameSaveSystemTest() override { Signals::ClearAll(); }

    // ASSERT_TRUE returns from the function it stands in, which is why this helper returns
    // nothing.
    static void Write(const char* file, const std::string& text) {
        ASSERT_TRUE(DataFolder::WriteText(file, text));
    }
    // With slots left at -1 the record gets a slot count that fits its size; another value makes
    // the two disagree.
    static std::string Record(int width, int height, int items = 0, int slots = -1) {
        return Json::Dump(savetest::BoardRecord(width, height, items, slots), JsonStyle::Pretty);
    }

    // Members are built in this order and destroyed in reverse, so the temporary folder and the
    // log capture exist before the save system is created, and the folder outlives the scene.
    lumi::test::TempDataFolder data;
    lumi::Scene scene;
    LogCapture log;
    std::vector<std::string> signals;
    GameSaveSystem* saves = scene.CreateObject("GameSaveSystem")->AddComponent<GameSaveSystem>();
};

TEST_F(GameSaveSystemTest, PathsAreInTheDataFolder) {
    EXPECT_EQ(saves->SaveFilePath(), (data.Path() / kMain).string());
    EXPECT_EQ(saves->BackupFilePath(), (data.Path() / kBackup).string());
    EXPECT_FALSE(saves->HasSaveFile());
    // A backup alone does not count as a save file here, although a load would still use it.
    Write(kBackup, Record(7, 9));
    EXPECT_FALSE(saves->HasSaveFile());
    Write(kMain, Record(7, 9));
    EXPECT_TRUE(saves->HasSaveFile());
}

// What one load does with the two files; std::nullopt is a missing file.
struct LoadCase {
    const char* name;
    // An empty optional means the file is not written at all, which differs from a file with empty
    // or broken text.
    std::optional<std::string> main;
    std::optional<std::string> backup;
    bool buffered;
    // The complete list in order: an additional signal fails the case as much as a missing one.
    std::vector<std::string> signals;
    std::vector<std::string> lines;  // each written at some level
};
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the shared fixture, so the plain tests below can use that fixture without
// one.
class GameSaveLoadTest : public GameSaveSystemTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(GameSaveLoadTest, FillsTheBufferOrReports) {
    const LoadCase& c = GetParam();
    if (c.main)
        Write(kMain, *c.main);
    if (c.backup)
        Write(kBackup, *c.backup);

    saves->LoadGame();

    EXPECT_EQ(saves->HasBufferedSaveData(), c.buffered);
    // A load rescued by the backup must send "loaded" alone; the trouble with the main file goes
    // to the log and not to the listeners.
    EXPECT_EQ(signals, c.signals);
    for (const std::string& line : c.lines)
        EXPECT_TRUE(log.Contains(line)) << line;
}

// A 7 by 9 board with two items that passes validation, which is where the "Board items in buffer:
// 2" line comes from.
const std::string kGood = Json::Dump(savetest::BoardRecord(7, 9, 2), JsonStyle::Pretty);
// Well-formed JSON with a 0x0 board, so it parses and is then refused by validation, a different
// path from broken text.
const std::string kEmptyBoard = Json::Dump(savetest::BoardRecord(0, 0), JsonStyle::Pretty);

// The deep case nests 100000 arrays against a limit of 64 levels, and the huge one adds a full
// limit's worth of spaces to a good record. Both are valid JSON, so nothing but the read limits
// can refuse them. The failure reason also depends on the backup: "All save data corrupted" when
// it was tried and refused too, "Save data corrupted" when there was none.
INSTANTIATE_TEST_SUITE_P(
    Files, GameSaveLoadTest,
    ::testing::Values(
        LoadCase{
            "NoFiles", std::nullopt, std::nullopt, false, {}, {"No save file found. Starting new game."}},
        LoadCase{"Main",
                 kGood,
                 std::nullopt,
                 true,
                 {"loaded"},
                 {"Game data loaded to buffer successfully!", "Board items in buffer: 2"}},
        LoadCase{"BackupOnly",
                 std::nullopt,
                 kGood,
                 true,
                 {"loaded"},
                 {"Main save file not found, trying backup..."}},
        LoadCase{"BrokenMainGoodBackup",
                 "{ not json",
                 kGood,
                 true,
                 {"loaded"},
                 {"Main save failed, trying backup...", "Backup game data loaded to buffer successfully!"}},
        // Nested or grown far beyond any save file: refused before it is built, like broken text.
        LoadCase{"DeepMainGoodBackup",
                 "{\"boardData\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                 kGood,
                 true,
                 {"loaded"},
                 {"deeper than 64 levels", "Main save failed, trying backup..."}},
        LoadCase{"HugeMainGoodBackup",
                 kGood + std::string(lumi::ReadLimits::kMaxBytes, ' '),
                 kGood,
                 true,
                 {"loaded"},
                 {"larger than the 16 MiB a file may hold", "Main save failed, trying backup..."}},
        LoadCase{"BothRefused",
                 kEmptyBoard,
                 kEmptyBoard,
                 false,
                 {"load failed: All save data corrupted"},
                 {"Save data is null or corrupted.", "Trying backup save file...",
                  "Backup save data is also corrupted."}},
        LoadCase{"RefusedMainNoBackup",
                 kEmptyBoard,
                 std::nullopt,
                 false,
                 {"load failed: Save data corrupted"},
                 {}},
        LoadCase{"NotAnObject",
                 "[1, 2]",
                 std::nullopt,
                 false,
                 {"load failed: Save data corrupted"},
                 {"Save data is null"}}),
    [](const auto& info) { return std::string(info.param.name); });

// After a load from the backup the backup is the main file again, and the main file it replaced
// is kept under a new name.
TEST_F(GameSaveSystemTest, ABrokenMainFileIsKeptAsideAndTheBackupTakesItsPlace) {
    Write(kMain, "{ not json");
    Write(kBackup, kGood);
    saves->LoadGame();
    ASSERT_TRUE(saves->HasBufferedSaveData());
    // The main file must now equal the backup's text byte for byte, so the next load no longer
    // depends on the backup.
    EXPECT_EQ(DataFolder::ReadText(kMain), kGood);
    std::vector<std::string> aside;
    // The name has a varying end, so the file is looked up by its beginning.
    for (const std::string& file : DataFolder::List()) {
        if (file.starts_with("game_save_unreadable_"))
            aside.push_back(file);
    }
    // Exactly one: the broken file is neither dropped nor kept twice.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(DataFolder::ReadText(aside[0]), "{ not json");
}

TEST_F(GameSaveSystemTest, BrokenTextWithoutABackupReportsTheParsersMessage) {
    Write(kMain, "{ not json");
    saves->LoadGame();
    EXPECT_FALSE(saves->HasBufferedSaveData());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load game: "));
    // The parser's wording is left open. The signal has to begin with the usual prefix and carry
    // some text after it, so an empty reason fails.
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_TRUE(signals[0].starts_with("load failed: ")) << signals[0];
    EXPECT_GT(signals[0].size(), std::string("load failed: ").size());
}

// Validation: the first failing check decides; an item count that disagrees only warns.
struct ValidationCase {
    const char* name;
    // Held as a JSON value rather than text, because validation is called directly and no file is
    // read.
    lumi::JsonValue record;
    bool accepted;
    // Checked together with the line: a record may be accepted and still leave a warning, and a
    // refusal is not always logged as an error.
    LogLevel level;
    const char* line;
};
void PrintTo(const ValidationCase& c, std::ostream* os) {
    *os << c.name;
}

class ValidationTest : public GameSaveSystemTest, public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(ValidationTest, JudgesTheRecord) {
    EXPECT_EQ(GameSaveSystem::ValidateSaveData(GetParam().record), GetParam().accepted);
    EXPECT_TRUE(log.Contains(GetParam().level, GetParam().line)) << GetParam().line;
}

// Removes a member from the named object, or from the top level when board is null. The record is
// taken by value, so the caller's copy stays whole.
lumi::JsonValue WithoutMember(lumi::JsonValue record, const char* board, const char* member) {
    if (board)
        record[board].erase(member);
    else
        record.erase(member);
    return record;
}

// The board holds three items while the stored count says something else; with 5 the warning reads
// "Expected 5, found 3".
lumi::JsonValue WithItemCount(int count) {
    lumi::JsonValue record = savetest::BoardRecord(7, 9, 3);
    record["boardData"]["itemCount"] = count;
    return record;
}

// The cases run from the outside in: no record, no board, no slots, a bad size, then counts that
// disagree. A 7 by 9 board needs 63 slots, so 62 is refused, while a wrong item count is accepted
// with a warning.
INSTANTIATE_TEST_SUITE_P(
    Records, ValidationTest,
    ::testing::Values(ValidationCase{"Null", nullptr, false, LogLevel::Error, "Save data is null"},
                      ValidationCase{"NoBoard",
                                     WithoutMember(savetest::BoardRecord(7, 9), nullptr, "boardData"), false,
                                     LogLevel::Error, "Board data is null"},
                      ValidationCase{"NoSlots",
                                     WithoutMember(savetest::BoardRecord(7, 9), "boardData", "slots"), false,
                                     LogLevel::Error, "Board slots data is null"},
                      ValidationCase{"ZeroBoard", savetest::BoardRecord(0, 0), false, LogLevel::Warning,
                                     "Invalid board dimensions: 0x0"},
                      ValidationCase{"SlotMismatch", savetest::BoardRecord(7, 9, 0, 62), false,
                                     LogLevel::Error, "Board slots count mismatch: Expected 63, got 62"},
                      ValidationCase{"ItemCountMismatch", WithItemCount(5), true, LogLevel::Warning,
                                     "Item count mismatch: Expected 5, found 3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSaveSystemTest, SavingBeforeTheBoardExistsWritesNothing) {
    // A good file is in place first, to show that a refused save leaves it as it was.
    Write(kMain, kGood);
    // With no board in the scene the record comes out as 0x0, and validation stops it before
    // anything is written.
    EXPECT_FALSE(saves->SaveGame());

    EXPECT_EQ(signals, std::vector<std::string>{"save failed: Save data validation failed"});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Invalid board dimensions: 0x0"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save data validation failed!"));
    EXPECT_EQ(DataFolder::ReadText(kMain), kGood);
    EXPECT_FALSE(DataFolder::Exists(kBackup)) << "the backup follows a file that was written";
}

TEST_F(GameSaveSystemTest, SavingWithNoFileYetCreatesNone) {
    // The same refusal with an empty folder: it must not leave a new, unusable file behind for the
    // next start to find.
    EXPECT_FALSE(saves->SaveGame());
    EXPECT_FALSE(DataFolder::Exists(kMain));
    EXPECT_FALSE(DataFolder::Exists(kBackup));
}

TEST_F(GameSaveSystemTest, ASaveOrLoadAskedForDuringALoadIsSkipped) {
    Write(kMain, kGood);
    // This listener runs inside LoadGame, while the load still counts as in progress, so both
    // calls arrive in the middle of it. They must be turned away; otherwise the nested load would
    // send the signal again and call this listener without end.
    Signals::Get<GameLoadedSignal>().AddListener(this, [this] {
        saves->SaveGame();
        saves->LoadGame();
    });
    saves->LoadGame();

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save/Load already in progress, skipping save."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save/Load already in progress, skipping load."));
    // The skipped load must return before it empties the buffer, or the data just loaded would be
    // lost.
    EXPECT_TRUE(saves->HasBufferedSaveData());
    EXPECT_FALSE(DataFolder::Exists(kBackup));
}

TEST_F(GameSaveSystemTest, ALoadStartsWithAnEmptyBuffer) {
    Write(kMain, kGood);
    saves->LoadGame();
    ASSERT_TRUE(saves->HasBufferedSaveData());
    // With the file gone the second load has nothing to read. The buffer must then be empty, so
    // that a new game is not given the board of the earlier load.
    ASSERT_TRUE(DataFolder::Delete(kMain));
    saves->LoadGame();
    EXPECT_FALSE(saves->HasBufferedSaveData());
}

}  // namespace
