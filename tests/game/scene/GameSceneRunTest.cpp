#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/render/PngFile.h"
#include "game/board/grid/BoardSaveSection.h"
#include "game/board/progress/PlayerProgressSaveSection.h"
#include "game/decoration/core/RoomSaveData.h"
#include "game/storage/prizes/PrizeQueueSaveSection.h"
#include "game/storage/save/GameSaveData.h"
#include "tests/game/scene/HeadlessRun.h"
#include "tests/support/SceneSnapshot.h"
#include "tests/support/TempDataFolder.h"

namespace {

// The real `lumivale` run headless, with the save file it leaves.
class GameSceneRunTest : public HeadlessRun {
protected:
    GameSaveData SavedGame() const {
        GameSaveData record;
        std::string error;
        EXPECT_TRUE(lumi::Json::Parse(Read("data/game_save.json"), record, error)) << error;
        return record;
    }

};

TEST_F(GameSceneRunTest, AHeadlessRunGoesThroughTheWholeStartUp) {
    ASSERT_EQ(Run("--frames 180"), 0) << log;
    ExpectInOrder({
        "[GameInitializer] === GAME INITIALIZATION STARTED ===",
        "[GameInitializer] Step 1: Showing Loading Screen",
        "[LoadingWindow] آماده\u200cسازی اولیه... - 0%",
        "[LoadingWindow] بارگیری کالاها... - 10%",
        "[EventManager] ✅ Initialized with ",
        "[GameInitializer] Core systems initialized",
        "[GameInitializer] Step 3: Checking Save File Status",
        "[GameInitializer] No save file found - First time player",
        "[GameInitializer] Step 4: Initializing Room System",
        "[GameInitializer] Step 5: Initializing Game Data",
        "[GameInitializer] Step 6: Initializing UI",
        "[GameInitializer] UI initialized",
        "[GameInitializer] Step 7: Post-Initialization Setup",
        "[GameInitializer] Initial save deferred until the first board is laid out",
        "LocalAds Initialized Successfully.",
        "[GameInitializer] Step 8: Hiding Loading Screen and Showing Main UI",
        "[LoadingWindow] تکمیل فرآیند... - 100%",
        "Main window opened by GameInitializer",
        "[GameInitializer] Loading screen hidden, main UI visible",
        "[GameInitializer] === GAME INITIALIZATION COMPLETE ===",
    });
}

TEST_F(GameSceneRunTest, TheLoadingWindowIsOnScreenPartWay) {
    const std::string shot = Path("loading.png");
    ASSERT_EQ(Run("--frames 40 --screenshot \"" + shot + "\""), 0) << log;
    std::optional<lumi::RgbaImage> image = lumi::LoadPng(shot);
    ASSERT_TRUE(image);
    // The backdrop's deep violet fills the top left corner.
    const uint8_t* corner = &image->pixels[(8 * image->width + 8) * 4];
    EXPECT_NEAR(corner[0], 0x2e, 8);
    EXPECT_NEAR(corner[1], 0x23, 8);
    EXPECT_NEAR(corner[2], 0x57, 8);
    EXPECT_EQ(log.find("GAME INITIALIZATION COMPLETE"), std::string::npos);
}

// The opening dialogue plays over the board for a new player only.
TEST_F(GameSceneRunTest, ANewPlayerIsGreetedByTheOpeningDialogueOverTheBoard) {
    const std::string shot = Path("dialogue.png");
    ASSERT_EQ(Run("--frames 300 --screenshot \"" + shot + "\""), 0) << log;
    ExpectInOrder({
        "Main window opened by GameInitializer",
        "Dialogue started: Opening: Mina comes home",
        "Node changed to: Grandma - Index: 0",
    });
    std::optional<lumi::RgbaImage> image = lumi::LoadPng(shot);
    ASSERT_TRUE(image);
    // The panel's light cream low in the middle of the screen, below the line it types, and the
    // board dimmed above it.
    auto at = [&](int x, int yFromTop) { return &image->pixels[(yFromTop * image->width + x) * 4]; };
    const uint8_t* panel = at(image->width / 2, image->height - 60);
    EXPECT_GT(panel[0], 215);
    EXPECT_GT(panel[0], panel[2] + 10);
    const uint8_t* board = at(image->width / 2, image->height / 2);
    EXPECT_LT(board[0], panel[0] - 40);

    ASSERT_EQ(Run("--frames 300"), 0) << log;
    EXPECT_NE(log.find("Dialogue started"), std::string::npos)
        << "a player who has not got past the first tutorial step is greeted again";
    // The player plays on, through the dialogue and the tutorial's first two steps.
    WriteFile("play.txt", "autoplay 300 until step intro_sequence_02\nquit\n");
    ASSERT_EQ(Run("--script \"" + Path("play.txt") + "\""), 0) << log;
    ASSERT_EQ(log.find("did not happen"), std::string::npos) << LogTail();
    ASSERT_EQ(Run("--frames 300"), 0) << log;
    EXPECT_EQ(log.find("Dialogue started"), std::string::npos)
        << "a returning player goes straight to the board";
}

// What the new player sees, through the scene dump: the dialogue over the main window with its
// buttons taking input, the status bar's balances in Persian digits; skipping the dialogue leaves
// the main window alone.
TEST_F(GameSceneRunTest, TheSceneDumpShowsWhatTheNewPlayerSees) {
    WriteFile("look.txt",
              "wait 3\ndump-scene " + Path("greeted.json") +
                  "\ntap-object Canvas/UIFrame/DialogueWindow/SkipAllButton\nwait 1\ndump-scene " +
                  Path("board.json") + "\n");
    ASSERT_EQ(Run("--script \"" + Path("look.txt") + "\""), 0) << log;
    auto read = [this](const std::string& name) {
        std::ifstream in(Path(name));
        std::stringstream text;
        text << in.rdbuf();
        lumi::JsonValue dump;
        std::string error;
        EXPECT_TRUE(lumi::Json::Parse(text.str(), dump, error)) << name << ": " << error;
        return dump;
    };
    auto find = [](const lumi::JsonValue& dump, const std::string& path) -> lumi::JsonValue {
        for (const lumi::JsonValue& object : dump["objects"]) {
            if (object["path"] == path)
                return object;
        }
        return nullptr;
    };
    const lumi::JsonValue greeted = read("greeted.json");
    EXPECT_EQ(greeted["windows"], lumi::JsonValue::parse(R"(["MainWindow", "DialogueWindow"])"));
    const lumi::JsonValue skip = find(greeted, "Canvas/UIFrame/DialogueWindow/SkipAllButton");
    ASSERT_FALSE(skip.is_null());
    EXPECT_EQ(skip["input"], true);
    EXPECT_EQ(find(greeted, "Canvas/UIFrame/MainWindow/StatusBar/Energy/Pill/Value")["text"],
              "\u06F1\u06F0\u06F0");

    const lumi::JsonValue board = read("board.json");
    // The dialogue over, the tutorial spotlights the generator.
    EXPECT_EQ(board["windows"], lumi::JsonValue::parse(R"(["MainWindow", "TapGeneratorWindow"])"));
    EXPECT_TRUE(find(board, "Canvas/UIFrame/DialogueWindow/SkipAllButton").is_null());
}

// The item id of every cell, column by column.
std::vector<std::string> ItemsByCell(const GameSaveData& game) {
    std::vector<std::string> items;
    for (const BoardSlotSaveData& slot : game.Get<BoardSaveSection>().slots)
        items.push_back(slot.itemId);
    return items;
}

// The first toolbox on a board, none when it has none.
const BoardSlotSaveData* Toolbox(const BoardSaveData& board) {
    for (const BoardSlotSaveData& slot : board.slots) {
        if (slot.itemId == "toolbox")
            return &slot;
    }
    return nullptr;
}

// A new player's first run lays out and saves the first board. The player then plays through the
// tutorial and on to level 4, whose small toolbox waits in the prize stack; started again at once,
// the game is played (the prize collected, the toolbox used) and quit; the next start finds
// everything as that left it.
TEST_F(GameSceneRunTest, PlayQuitAndStartAgainFindsTheGameAsItWasLeft) {
    ASSERT_EQ(Run(std::string("--now ") + kFirstSessionNow + " --frames 200"), 0) << log;
    const GameSaveData first = SavedGame();
    ASSERT_EQ(first.Get<PrizeQueueSaveSection>().prizes.size(), 5u);
    ASSERT_TRUE(Toolbox(first.Get<BoardSaveSection>()));

    ASSERT_NO_FATAL_FAILURE(PlayTheTutorial("data", "autoplay 600 until log [LevelUp] Completed! New level: 4\n"));
    const GameSaveData before = SavedGame();
    const BoardSaveData beforeBoard = before.Get<BoardSaveSection>();
    const size_t prizes = before.Get<PrizeQueueSaveSection>().prizes.size();
    ASSERT_GE(prizes, 1u) << "the level's toolbox";
    const BoardSlotSaveData* toolbox = Toolbox(beforeBoard);
    ASSERT_TRUE(toolbox);

    const std::string cell = std::to_string(toolbox->x) + " " + std::to_string(toolbox->y);
    WriteFile("play.txt", "wait 2\ntap 76 1086\nwait 0.5\ntap-cell " + cell + "\nwait 0.3\ntap-cell " + cell +
                              "\nwait 1\nquit\n");
    ASSERT_EQ(Run(NowAfterLastSave() + " --script \"" + Path("play.txt") + "\""), 0) << log;
    const int energy = before.Get<PlayerProgressSaveSection>().energy - 1;
    const GameSaveData played = SavedGame();
    const int playedItems = played.Get<BoardSaveSection>().itemCount;
    EXPECT_EQ(playedItems, beforeBoard.itemCount + 2) << "the prize and a tool";
    EXPECT_EQ(played.Get<PrizeQueueSaveSection>().prizes.size(), prizes - 1);
    EXPECT_EQ(played.Get<PlayerProgressSaveSection>().energy, energy);

    ASSERT_EQ(Run(NowAfterLastSave() + " --frames 200"), 0) << log;
    ExpectInOrder({"Board items in buffer: " + std::to_string(playedItems),
                   "[Load] Energy: " + std::to_string(energy) + " saved",
                   "Restored " + std::to_string(prizes - 1) + " prizes", "Board is ready, loading board data..."});
    EXPECT_EQ(log.find("Initial board setup complete!"), std::string::npos) << "no first board again";
    const GameSaveData again = SavedGame();
    EXPECT_EQ(ItemsByCell(again), ItemsByCell(played));
    EXPECT_EQ(again.Get<PrizeQueueSaveSection>(), played.Get<PrizeQueueSaveSection>());
    EXPECT_EQ(again.Get<PlayerProgressSaveSection>().energy, energy);
}

// The first start copies the shipped order files into the data folder and draws three orders;
// the next start reads the copies.
TEST_F(GameSceneRunTest, TheFirstStartCopiesTheOrderFilesAndTheNextReadsTheCopies) {
    ASSERT_EQ(Run("--frames 200"), 0) << log;
    ExpectInOrder({"Loading order files from StreamingAssets and copying to writable location",
                   "Copied Level20.json to writable location", " total orders across 20 levels",
                   "Refreshed orders for level 1: 3 active orders"});
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Path("data/Orders")))
        copies += entry.path().extension() == ".json" ? 1 : 0;
    EXPECT_EQ(copies, 20);

    ASSERT_EQ(Run("--frames 200"), 0) << log;
    ExpectInOrder({"Loading order files from writable location",
                   "Loading order file from writable location: Level01", " total orders across 20 levels",
                   "Refreshed orders for level 1: 3 active orders"});
    EXPECT_EQ(log.find("Copied Level01.json"), std::string::npos);
}

// Reaching level 3 opens the level-up window; the level is set once its rewards have landed, is
// saved, and the next start shows the inventory and home buttons unlocked at once.
TEST_F(GameSceneRunTest, ALevelUpLandsIsSavedAndKeepsTheButtonsUnlockedAfterARestart) {
    WriteFile("level.txt",
              "wait 2\ndev Debug: Test Home Button Unlock\nwait 4.5\n"
              "tap-object Canvas/UIFrame/LevelUpWindow/Panel/ContinueButton\nwait 3\nquit\n");
    ASSERT_EQ(Run("--dev --script \"" + Path("level.txt") + "\""), 0) << log;
    ExpectInOrder({"MainWindowController: Player leveled up to 3", "Home button unlocked at level 3",
                   "All rewards spawned and ready!", "Applied Coins reward: +30",
                   "Player leveled up from 1 to 3!", "Refreshed orders for level 3: 3 active orders",
                   "[LevelUp] Completed! New level: 3"});
    EXPECT_EQ(SavedGame().Get<PlayerProgressSaveSection>().level, 3);

    ASSERT_EQ(Run("--frames 200"), 0) << log;
    ExpectInOrder({"Inventory button unlocked at level 2", "Home button unlocked at level 3",
                   "MainWindowController initialized successfully"});
    EXPECT_EQ(log.find("leveled up"), std::string::npos) << "nothing is left pending";
    EXPECT_EQ(log.find("button locked"), std::string::npos);
}

// A level-up still waiting for its continue when the game stops comes back at the next start
// above the main window, with its own level; its continue then commits it and pays it once.
TEST_F(GameSceneRunTest, APendingLevelUpComesBackOnTopAfterARestartAndPaysOnce) {
    // Past the tutorial, the player plays on until the level-up to level 4 opens, and quits.
    ASSERT_NO_FATAL_FAILURE(PlayTheTutorial("data", "autoplay 600 until window LevelUpWindow\n"));
    const PlayerProgressSaveSection::Record before = SavedGame().Get<PlayerProgressSaveSection>();
    EXPECT_EQ(before.level, 3) << "the level waits for its continue";

    WriteFile("resume.txt", "wait 5\ndump-scene " + Path("scene.json") +
                                "\ntap-object Canvas/UIFrame/LevelUpWindow/Panel/ContinueButton\nwait 3\nquit\n");
    ASSERT_EQ(Run("--script \"" + Path("resume.txt") + "\""), 0) << log;
    const lumi::test::SceneSnapshot scene(Read("scene.json"));
    const std::vector<std::string> windows = scene.OpenWindows();
    const auto levelUp = std::find(windows.begin(), windows.end(), "LevelUpWindow");
    const auto main = std::find(windows.begin(), windows.end(), "MainWindow");
    ASSERT_NE(levelUp, windows.end());
    EXPECT_EQ(levelUp + 1, windows.end()) << "the level-up stands on top";
    EXPECT_GT(levelUp - main, 0);
    EXPECT_EQ(scene.TextOf("Canvas/UIFrame/LevelUpWindow/Panel/Star/Level"), "۴");
    const PlayerProgressSaveSection::Record after = SavedGame().Get<PlayerProgressSaveSection>();
    // Level 4 pays a small toolbox, 40 coins and 5 gems.
    EXPECT_EQ(after.level, 4);
    EXPECT_EQ(after.coins, before.coins + 40);
    EXPECT_EQ(Count("Applied Coins reward: +40"), 1);

    ASSERT_EQ(Run("--frames 200"), 0) << log;
    EXPECT_EQ(log.find("leveled up"), std::string::npos) << "nothing is left pending";
    EXPECT_EQ(SavedGame().Get<PlayerProgressSaveSection>().coins, after.coins);
}

// At home the player buys the living room's first two decorations (the first one's dialogue is
// skipped); the room file holds them at once, and the next start shows the room as it was left,
// with the coins spent.
TEST_F(GameSceneRunTest, DecorationsBoughtAtHomeAreThereAfterARestart) {
    WriteFile("buy.txt",
              "wait 4\ndev Test Add Coins\nwait 0.5\nopen-home\nwait 2.5\nbuy-decoration\nwait 3\n"
              "tap-object SkipAllButton\nwait 1.5\nbuy-decoration\nwait 3\nquit\n");
    ASSERT_EQ(Run("--dev --script \"" + Path("buy.txt") + "\""), 0) << log;
    ExpectInOrder({"Saved room data for Room01", "Successfully purchased کف\u200cپوش چوبی",
                   "Decoration Dialogue: کف\u200cپوش چوبی", "Successfully purchased دیوارهای تازه\u200cرنگ"});
    const auto roomFile = [this] {
        std::ifstream in(Path("data/RoomSaves/roomsave_Room01.json"));
        std::stringstream text;
        text << in.rdbuf();
        RoomSaveData record;
        std::string error;
        EXPECT_TRUE(lumi::Json::Parse(text.str(), record, error)) << error;
        return record;
    };
    const std::vector<std::string> bought = {"livingroom_floor", "livingroom_walls"};
    EXPECT_EQ(roomFile().purchasedDecorationIds, bought);
    EXPECT_EQ(SavedGame().Get<PlayerProgressSaveSection>().coins, 80);

    WriteFile("look.txt", "wait 4\nopen-home\nwait 3\nquit\n");
    ASSERT_EQ(Run("--script \"" + Path("look.txt") + "\""), 0) << log;
    ExpectInOrder(
        {"DecorationManager initialized with 3 rooms", "RoomManager initialized with room: Room01"});
    EXPECT_EQ(log.find("Saved room data for Room01: "), std::string::npos);
    EXPECT_EQ(roomFile().purchasedDecorationIds, bought);
    EXPECT_EQ(SavedGame().Get<PlayerProgressSaveSection>().coins, 80);
}

}  // namespace
