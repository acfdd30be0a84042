// Save files that read as JSON but cannot be put back as they are: what is logged, what comes
// back on the board, what is kept aside, and that the good backup outlives them.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/storage/save/SaveFileFixtures.h"
#include "tests/game/support/GameRun.h"
#include "tests/support/TempDataFolder.h"

using lumi::DataFolder;
using lumi::JsonValue;
using lumi::LogCapture;
using save_test::GameRun;

namespace {

constexpr const char* kMain = "game_save.json";
constexpr const char* kBackup = "game_save_backup.json";

struct BadFileCase {
    const char* name;
    std::function<void(JsonValue& file)> spoil;  // turns the good file into the bad one
    // Parts of log lines that must all appear during the load; further lines are allowed.
    std::vector<std::string> lines;
    int itemsOnBoard;       // after the load
    const char* keptAside;  // the name the spoiled file is kept under begins so
};
// GoogleTest picks this up by its name and signature and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

// The filled slots of the saved board: a toolbox at (0, 0), a screw at (1, 0).
std::vector<JsonValue*> Items(JsonValue& file) {
    // The pointers lead into the given file, so a case can change slots through them; they last
    // until the slots array is replaced or resized.
    std::vector<JsonValue*> items;
    for (JsonValue& slot : file["boardData"]["slots"]) {
        if (slot["hasItem"].get<bool>())
            items.push_back(&slot);
    }
    return items;
}

// Returns the text of the first file whose name begins with the prefix, since the rest of the name
// varies. With no such file the result is empty and the comparison with the spoiled text fails.
std::optional<std::string> KeptAside(const std::string& prefix) {
    for (const std::string& file : DataFolder::List("", ".json")) {
        if (file.starts_with(prefix))
            return DataFolder::ReadText(file);
    }
    return std::nullopt;
}

class BadSaveFileTest : public ::testing::TestWithParam<BadFileCase> {
protected:
    // The clock is global, so it is fixed for the length of the test and handed back to the system
    // time in the destructor.
    BadSaveFileTest() { lumi::Clock::SetFixedUtc(save_test::kStartUtc); }
    ~BadSaveFileTest() override { lumi::Clock::UseSystem(); }

    lumi::test::TempDataFolder data;
};

TEST_P(BadSaveFileTest, IsLoggedLoadedKeptAsideAndTheBackupSurvives) {
    {
        // The first game lives in its own block, so it is gone before its file is replaced and the
        // next game starts.
        GameRun run;
        run.Start(false);
        run.Spawn("toolbox", {0, 0});
        run.Spawn("screw_2", {1, 0});
        ASSERT_TRUE(run.saves->SaveGame());
        ASSERT_TRUE(run.saves->SaveGame());  // the backup holds the good game too
    }
    // Both the spoiled file and the final comparison start from this text, so the backup has to
    // match it byte for byte.
    const std::string good = *DataFolder::ReadText(kBackup);
    JsonValue file = JsonValue::parse(good);
    // Some cases change the second item by index, so both items must be there before the file is
    // spoiled.
    ASSERT_EQ(Items(file).size(), 2u);
    GetParam().spoil(file);
    // Kept as text because the file set aside must hold exactly what was written here, not a
    // version parsed and written again.
    const std::string spoiled = file.dump(4);
    ASSERT_TRUE(DataFolder::WriteText(kMain, spoiled));

    GameRun next;
    // Capturing starts before the game does, so the lines logged while loading are included.
    LogCapture log;
    next.Start();
    next.Wait(1);
    for (const std::string& line : GetParam().lines)
        EXPECT_TRUE(log.Contains(line)) << line;
    // Two items mean the backup was used; one means the main file was loaded without the item that
    // could not be put back.
    EXPECT_EQ(next.ItemCount(), GetParam().itemsOnBoard);
    EXPECT_EQ(KeptAside(GetParam().keptAside), spoiled);

    // Saving after a damaged load is the risky moment: the main file may now hold fewer items than
    // the backup, and copying it over would lose the last good game.
    ASSERT_TRUE(next.saves->SaveGame());
    EXPECT_EQ(DataFolder::ReadText(kBackup), good) << "a good backup is never replaced with less";
}

void RenameAll(JsonValue& file) {
    // With both ids unknown nothing on the board can be put back, so the whole file counts as
    // unreadable and the backup is used.
    for (JsonValue* item : Items(file))
        (*item)["itemId"] = "renamed_in_a_later_version";
}

// Two outcomes are covered. A file that yields no item or has a wrong board size is kept as
// unreadable and the backup gives both items back; a file that still yields one item is loaded and
// its original kept as partial. The last argument names each test after its case, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSaveFileTest,
    ::testing::Values(
        BadFileCase{"EveryItemUnknown",
                    RenameAll,
                    {"Saved item renamed_in_a_later_version at (0, 0) left out: unknown item",
                     "Save data is null or corrupted.", "Backup game data loaded to buffer successfully!"},
                    2,
                    "game_save_unreadable_"},
        BadFileCase{"EveryItemOutside",
                    [](JsonValue& file) {
                        // The value is 2 to the power 32 plus 5. Cut to 32 bits it would become 5,
                        // a real column on a board 7 wide, and the item would land in a wrong
                        // cell; held at 2147483647 it is outside and left out.
                        for (JsonValue* item : Items(file))
                            (*item)["x"] = 4294967301;  // read as the largest int, not wrapped onto a cell
                    },
                    {"Saved item toolbox at (2147483647, 0) left out: outside the board",
                     "Backup game data loaded to buffer successfully!"},
                    2,
                    "game_save_unreadable_"},
        BadFileCase{"OtherDimensions",
                    [](JsonValue& file) { file["boardData"] = savetest::BoardRecord(9, 7, 2)["boardData"]; },
                    {"Invalid board dimensions: 9x7", "Backup game data loaded to buffer successfully!"},
                    2,
                    "game_save_unreadable_"},
        BadFileCase{"DimensionsBeyondInt",
                    [](JsonValue& file) { file["boardData"]["width"] = 4611686018427387904; },
                    {"Invalid board dimensions: 2147483647x9", "Backup game data loaded to buffer successfully!"},
                    2,
                    "game_save_unreadable_"},
        BadFileCase{"OneItemUnknown",
                    [](JsonValue& file) { (*Items(file)[1])["itemId"] = "renamed_in_a_later_version"; },
                    {"Saved item renamed_in_a_later_version at (1, 0) left out: unknown item",
                     "Game data loaded to buffer successfully!", "kept as "},
                    1,
                    "game_save_partial_"},
        BadFileCase{"TwoItemsInOneCell",
                    [](JsonValue& file) {
                        (*Items(file)[1])["x"] = 0;
                        (*Items(file)[1])["y"] = 0;
                    },
                    {"Saved item screw_2 at (0, 0) left out: its cell is taken"},
                    1,
                    "game_save_partial_"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
