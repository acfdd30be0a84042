// The game saved by one run and restored by the next, in one data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/FileIO.h"
#include "engine/data/Json.h"
#include "engine/signal/Signal.h"
#include "game/board/assets/DataAssets.h"
#include "game/board/generators/GeneratorItemController.h"
#include "game/board/generators/LimitedGeneratorItemController.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardSaveSection.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/effects/dust/DustCoverEffect.h"
#include "game/effects/dust/DustCoverEffectConfig.h"
#include "game/effects/dust/DustEffect.h"
#include "game/effects/dust/DustEffectConfig.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/effects/frozen/FrozenEffectConfig.h"
#include "game/effects/generator/GeneratorCooldownEffect.h"
#include "game/effects/generator/GeneratorLimitedUseEffect.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "game/storage/save/GameSaveSystem.h"
#include "game/storage/save/GameSaveSystemSignals.h"
#include "tests/game/support/GameRun.h"
#include "tests/support/TempDataFolder.h"

using lumi::DataFolder;
using lumi::LogCapture;
using lumi::LogLevel;
using save_test::GameRun;

namespace {

// Some tests read, damage or move these files directly, so the names must match those the save
// system uses.
constexpr const char* kMain = "game_save.json";
constexpr const char* kBackup = "game_save_backup.json";

// Holds the clock at a fixed start, so that time away is exactly what a test advances. The runs of
// one test share its data folder, which is how the second finds the first one's save. Tests close
// the first run's scope before starting the next, as both use the same static PlayerProgress.
class SaveRestoreTest : public ::testing::Test {
protected:
    SaveRestoreTest() { lumi::Clock::SetFixedUtc(save_test::kStartUtc); }
    ~SaveRestoreTest() override { lumi::Clock::UseSystem(); }

    static void AddEffect(ItemControllerBase& item, const char* configAsset) {
        item.AddEffect(DataAssets::Find<EffectConfig>(configAsset)->CreateEffectInstance());
    }
    // Returns the live effect, so a test can set its fields directly. The item must be a
    // generator; for another kind the reference cast throws std::bad_cast.
    static GeneratorCooldownEffect& Cooldown(ItemControllerBase* item) {
        return *dynamic_cast<GeneratorItemController&>(*item).CooldownEffect();
    }
    // The cells with an item, one a line, as the file writes them, each cell's effects by class:
    // a view that makes its own effects (a limited generator's uses and rest) may list them in
    // another order after a restore, since a restored effect replaces the view's at the end.
    static std::string Text(BoardSaveData board) {
        std::string text;
        for (BoardSlotSaveData& slot : board.slots) {
            // Sorts the copy taken by value, so the caller's record keeps its order.
            std::sort(slot.effects.begin(), slot.effects.end(),
                      [](const auto& a, const auto& b) { return a.effectType < b.effectType; });
            // Empty cells are left out, which keeps a failure message down to the items that
            // matter.
            if (slot.hasItem)
                text += lumi::Json::Dump(slot) + "\n";
        }
        return text;
    }
    // The saved file's board as the next run reads it.
    static BoardSaveData SavedBoard() {
        // Reads the main file from disk, not the save system's buffer. A save must already exist,
        // because the text is dereferenced directly.
        GameSaveData record;
        std::string error;
        EXPECT_TRUE(lumi::Json::Parse(*DataFolder::ReadText(kMain), record, error)) << error;
        return record.Get<BoardSaveSection>();
    }

    // A base member, so it is built before a derived fixture's GameRun and removed after it.
    lumi::test::TempDataFolder data;
};

// One item of every effect kind there is, each in a state other than a new effect's.
TEST_F(SaveRestoreTest, EveryEffectKindComesBackAsItWasSaved) {
    BoardSaveData saved;
    {
        GameRun run;
        // False leaves out the first board, so the board holds just the items spawned here.
        run.Start(false);
        AddEffect(*run.Spawn("screw_1", {0, 0}), "DustConfig");
        ItemControllerBase* covered = run.Spawn("screw_2", {1, 0});
        AddEffect(*covered, "DustConfig");
        // The cover is added on top of dust, giving one item with two effects and making the order
        // of effects matter.
        AddEffect(*covered, "DustCoverConfig");
        auto ice = DataAssets::Find<FrozenEffectConfig>("FrozenConfig")->CreateEffectInstance();
        // The turns are set before the effect is handed over, since the pointer is moved into the
        // item below.
        static_cast<FrozenEffect&>(*ice).SetTurns(2);
        run.Spawn("screw_3", {2, 0})->AddEffect(std::move(ice));
        // A count without a rest and a rest without a preset count are saved on separate
        // generators, so each part of the state is checked by itself.
        Cooldown(run.Spawn("toolbox", {3, 0})).generationsCount = 7;
        ItemControllerBase* resting = run.Spawn("toolbox", {4, 0});
        Cooldown(resting).StartCooldown(*resting);
        auto* limited = dynamic_cast<LimitedGeneratorItemController*>(run.Spawn("small_toolbox", {5, 0}));
        limited->LimitedUseEffect()->SetState(2);
        run.Step(40);
        ASSERT_TRUE(run.saves->SaveGame());
        // Captured in memory right after the save, as the reference for both the file and the
        // restored board.
        saved = run.saves->CreateSaveData().Get<BoardSaveSection>();
    }
    ASSERT_EQ(saved.itemCount, 6);
    EXPECT_EQ(Text(SavedBoard()), Text(saved)) << "the file holds what was captured";

    GameRun next;
    next.Start();
    // The restore waits for the board over several frames, so the run needs steps before its board
    // can be compared.
    next.Step(40);
    EXPECT_EQ(Text(next.saves->CreateSaveData().Get<BoardSaveSection>()), Text(saved));
    // The texts compare what is saved; these checks ask the live items, which would differ if an
    // effect were restored as data but not attached.
    EXPECT_TRUE(next.ItemAt({1, 0})->HasEffect<DustCoverEffect>());
    EXPECT_EQ(next.ItemAt({2, 0})->GetEffect<FrozenEffect>()->CurrentTurns(), 2);
    EXPECT_TRUE(Cooldown(next.ItemAt({4, 0})).isOnCooldown);
    EXPECT_EQ(dynamic_cast<LimitedGeneratorItemController*>(next.ItemAt({5, 0}))->GetRemainingUses(), 2);
}

TEST_F(SaveRestoreTest, ProgressAndPrizesComeBackAndTheTimeAwayRefillsEnergy) {
    {
        GameRun run;
        run.Start(false);
        PlayerProgress::AddCoins(250);
        PlayerProgress::AddXP(40);
        // Leaves room below the maximum, so the refill can be seen.
        PlayerProgress::SetEnergy(50, true, true);
        run.prizes->AddPrize(ItemDatabase::GetItem("toolbox"), 1, "Welcome Gift");
        run.prizes->AddPrize(ItemDatabase::GetItem("screw_2"), 3, "Level 2 Reward");
        ASSERT_TRUE(run.saves->SaveGame());
    }
    // One point takes 120 s: 630 s gives five points and 30 s left over, so 50 becomes 55.
    lumi::Clock::Advance(10 * 60 + 30);  // five energy points and a part of the sixth

    GameRun next;
    next.Start();
    EXPECT_EQ(PlayerProgress::Coins(), 250);
    EXPECT_EQ(PlayerProgress::XP(), 40);
    EXPECT_EQ(PlayerProgress::Energy(), 55);
    // The stack lists the newest prize first, so screw_2, added last, comes before toolbox. A
    // restore that added them in the listed order would turn the stack round.
    const std::vector<PrizeQueueItem> prizes = next.prizes->GetPrizeStackData();
    ASSERT_EQ(prizes.size(), 2u);
    EXPECT_EQ(prizes[0].itemData->itemId, "screw_2");
    EXPECT_EQ(prizes[0].quantity, 3);
    EXPECT_EQ(prizes[0].sourceDescription, "Level 2 Reward");
    EXPECT_EQ(prizes[1].itemData->itemId, "toolbox");
}

// A generator that started resting 120 s before the save, one that started at the save.
struct RestsAway {
    const char* name;
    // Seconds between the save and the next start; negative when the clock was set back.
    int away;
    bool earlyStillResting;
    bool lateStillResting;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const RestsAway& c, std::ostream* os) {
    *os << c.name;
}

class TimeAwayTest : public SaveRestoreTest, public ::testing::WithParamInterface<RestsAway> {};

// A rest lasts 120 s. The early one began 100 s before the save and has 20 s left, the late one
// has all 120. Being away 10 s ends neither, 60 s ends the first, 600 s ends both.
TEST_P(TimeAwayTest, EndsTheRestsThatRanOutWhileAway) {
    {
        GameRun run;
        run.Start(false);
        ItemControllerBase* early = run.Spawn("toolbox", {0, 0});
        // Nonzero, so that the reset to 0 after a finished rest can be told from a count that was
        // never set.
        Cooldown(early).generationsCount = 50;
        Cooldown(early).StartCooldown(*early);
        run.Wait(100);
        ItemControllerBase* late = run.Spawn("toolbox", {6, 8});
        Cooldown(late).StartCooldown(*late);
        ASSERT_TRUE(run.saves->SaveGame());
    }
    // Moves the clock while no run exists, so the next run can learn of the gap from saved
    // timestamps alone.
    lumi::Clock::Advance(GetParam().away);

    GameRun next;
    next.Start();
    GeneratorCooldownEffect& early = Cooldown(next.ItemAt({0, 0}));
    GeneratorCooldownEffect& late = Cooldown(next.ItemAt({6, 8}));
    EXPECT_EQ(early.isOnCooldown, GetParam().earlyStillResting);
    EXPECT_EQ(late.isOnCooldown, GetParam().lateStillResting);
    // A rest that is still going makes no claim about the count, so it is checked just for the
    // ended one.
    if (!early.isOnCooldown) {
        EXPECT_EQ(early.generationsCount, 0) << "a rest that ended starts the count again";
    }
    // With the clock 500 s back, 120 - (-500) would be 620 s, and the limit keeps it at 120. For
    // 10 and 60 s away, 110 and 60 s remain. The tolerance of 1 allows for the frames of the
    // start.
    if (late.isOnCooldown) {
        // Never longer than the rest itself, whichever way the clock moved.
        EXPECT_NEAR(late.GetRemainingCooldownTime(), std::min(120, 120 - GetParam().away), 1);
    }
}

// The lambda makes the case's name part of the test's name, so names may hold letters and digits
// but no spaces.
INSTANTIATE_TEST_SUITE_P(Away, TimeAwayTest,
                         ::testing::Values(RestsAway{"ClockSetBack", -500, true, true},
                                           RestsAway{"Briefly", 10, true, true},
                                           RestsAway{"PastTheFirstRest", 60, false, true},
                                           RestsAway{"PastBoth", 600, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// More prizes than the stack's size: re-adding them one by one would collect the extra ones onto
// the empty board, into cells the saved board needs.
TEST_F(SaveRestoreTest, AStackOverItsSizeComesBackWithoutTakingTheSavedBoardsCells) {
    {
        GameRun run;
        run.Start(false);
        // Fills all 7 x 9 = 63 cells, so the prizes beyond the stack's size find no free cell and
        // stay in the queue.
        for (GridPos cell : run.manager->GetAllEmptyPositions())
            run.Spawn("screw_1", cell);
        for (int i = 0; i < 12; ++i)
            run.prizes->AddPrize(ItemDatabase::GetItem("screw_2"), 1, "Gift");
        // Confirms the setup: without an overfull stack in the file, the restore below would prove
        // nothing.
        ASSERT_EQ(run.prizes->GetPrizeCount(), 12);
        ASSERT_TRUE(run.saves->SaveGame());
    }
    GameRun next;
    LogCapture log;
    next.Start();
    EXPECT_EQ(next.prizes->GetPrizeCount(), 12);
    EXPECT_EQ(next.ItemCount(), 63);
    // A screw_2 here would be a prize that took a cell before the saved board was laid out.
    for (ItemControllerBase* item : next.manager->GetAllItems())
        EXPECT_EQ(item->GetItemData()->itemId, "screw_1");
    // The log shows a collision even where the final item count happens to be right.
    EXPECT_FALSE(log.Contains("slot already occupied"));
}

TEST_F(SaveRestoreTest, ANewPlayerFindsTheFirstBoardAndItIsSavedHalfASecondLater) {
    GameRun run;
    LogCapture log;
    run.Start();
    // Halfway to the delayed save: the items are already laid out, but no file may exist yet. The
    // next wait ends at 0.75 s, past the half second.
    run.Wait(0.25f);
    EXPECT_EQ(run.ItemCount(), 29);
    EXPECT_FALSE(run.saves->HasSaveFile());
    run.Wait(0.5f);
    EXPECT_TRUE(run.saves->HasSaveFile());
    EXPECT_TRUE(log.Contains("First time board setup saved"));
    EXPECT_EQ(SavedBoard().itemCount, 29);
}

TEST_F(SaveRestoreTest, AFirstBoardSaveThatFailsIsNotReportedAsSaved) {
    GameRun run;
    LogCapture log;
    run.Start();
    run.Wait(0.25f);
    // Armed between the start and the delayed save, so the failure hits exactly that write.
    lumi::FileIO::FailNextWriteBeforeRename();
    run.Wait(0.5f);
    EXPECT_FALSE(run.saves->HasSaveFile());
    // The message must depend on the result of the write, not on the timer having run.
    EXPECT_FALSE(log.Contains("First time board setup saved"));
}

// The main file went missing: the backup is the player's game, and it takes the main file's place.
TEST_F(SaveRestoreTest, WithOnlyABackupThePlayerReturnsToTheSavedBoard) {
    {
        GameRun run;
        run.Start(false);
        run.Spawn("toolbox", {0, 0});
        ASSERT_TRUE(run.saves->SaveGame());
    }
    // Renaming the main file leaves the folder with a backup alone, holding a board known to be
    // good.
    ASSERT_TRUE(DataFolder::Move(kMain, kBackup));

    GameRun next;
    next.Start();
    // Longer than the half second of the first-board save, so a first board laid out by mistake
    // would have appeared and been saved by now.
    next.Wait(1);
    EXPECT_TRUE(next.saves->HasSaveFile());
    EXPECT_EQ(next.ItemCount(), 1) << "no first board over the restored one";
    EXPECT_EQ(next.ItemAt({0, 0})->GetItemData()->itemId, "toolbox");
}

TEST_F(SaveRestoreTest, WhenNeitherFileCanBeReadBothAreKeptAsideAndTheFirstBoardIsLaidOut) {
    // The main file is not JSON at all; the backup is valid JSON but a list, not a record. Both
    // must count as unreadable.
    ASSERT_TRUE(DataFolder::WriteText(kMain, "{ broken"));
    ASSERT_TRUE(DataFolder::WriteText(kBackup, "[]"));
    GameRun run;
    LogCapture log;
    run.Start();
    run.Wait(1);

    EXPECT_EQ(run.ItemCount(), 29);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No save file could be read - starting as a new player"));
    std::vector<std::string> files = DataFolder::List("", ".json");
    std::vector<std::string> aside;
    // The kept copies are found by a part of their name, as the rest of it is not fixed here.
    for (const std::string& file : files) {
        if (file.find("_unreadable_") != std::string::npos)
            aside.push_back(*DataFolder::ReadText(file));
    }
    EXPECT_EQ(aside.size(), 2u);
    // The copy must hold the original text unchanged, since it is all that remains of the player's
    // file.
    EXPECT_NE(std::find(aside.begin(), aside.end(), "{ broken"), aside.end());
    EXPECT_EQ(SavedBoard().itemCount, 29) << "the new player's board is saved";
}

TEST_F(SaveRestoreTest, ARestoreThatGaveUpOnTheBoardKeepsTheSavedBoardInTheFile) {
    {
        GameRun run;
        run.Start(false);
        run.Spawn("toolbox", {2, 2});
        run.Spawn("screw_4", {5, 7});
        ASSERT_TRUE(run.saves->SaveGame());
    }
    // Taken before the second run starts, because that run writes to the same file.
    const BoardSaveData saved = SavedBoard();

    // A run without a board, so the restore can never find one to fill.
    GameRun boardless(false);
    LogCapture log;
    boardless.Start();
    boardless.saves->InitializeBoard();
    // A few frames beyond the limit, so that the restore has given up by the time of the checks.
    boardless.Step(BoardSaveSection::kMaxWaitFrames + 5);
    ASSERT_TRUE(log.Contains(LogLevel::Error, "Timeout waiting for board to initialize"));
    // A change outside the board, giving the save something new to write while the board must be
    // carried over from the loaded data. Capturing the missing board instead would replace the
    // player's items with nothing.
    PlayerProgress::AddCoins(5);
    ASSERT_TRUE(boardless.saves->SaveGame());
    EXPECT_EQ(SavedBoard(), saved) << Text(SavedBoard()) << "\n" << Text(saved);
}

TEST_F(SaveRestoreTest, ASaveBeforeTheSavedGameIsAppliedWritesNothing) {
    {
        GameRun run;
        run.Start(false);
        run.Spawn("toolbox", {2, 2});
        ASSERT_TRUE(run.saves->SaveGame());
    }
    const std::string before = *DataFolder::ReadText(kMain);
    GameRun next;
    PlayerProgress::Initialize();
    // Start is replaced by its single steps here, to stop between loading the file and applying
    // it. At this point the grid is empty, and saving it would overwrite the toolbox in the file.
    next.saves->LoadGame();
    next.manager->boardView = next.view;
    next.view->Initialize(next.manager);  // the grid exists, the saved game is not on it yet
    LogCapture log;
    EXPECT_FALSE(next.saves->SaveGame());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Saved game not applied yet - save skipped"));
    // Compares the whole text, so even a rewrite with a new timestamp would fail.
    EXPECT_EQ(*DataFolder::ReadText(kMain), before);
}

// ---- Writing the file

class SaveWriteTest : public SaveRestoreTest {
protected:
    // Brings the run to a known point: the first save is over and the toolbox is the one unsaved
    // change, from which the auto-save times in the tests are counted.
    SaveWriteTest() {
        run.Start(false);
        run.Wait(1);  // past the save of the (empty) first board
        run.Spawn("toolbox", {0, 0});
    }
    int Writes() const { return writes; }
    // Counts from this call on, so the save during the fixture's setup is not included. The signal
    // stands for a finished write.
    void CountWrites() {
        lumi::Signals::Get<GameSavedSignal>().AddListener(this, [this] { ++writes; });
    }

    GameRun run;
    int writes = 0;
};

TEST_F(SaveWriteTest, ACrashBetweenWriteAndRenameLeavesTheLastFileWhole) {
    ASSERT_TRUE(run.saves->SaveGame());
    const std::string before = *DataFolder::ReadText(kMain);
    run.Spawn("screw_1", {1, 1});
    // Fails the next write once, after the new text is written but before it replaces the old
    // file.
    lumi::FileIO::FailNextWriteBeforeRename();
    EXPECT_FALSE(run.saves->SaveGame());
    EXPECT_EQ(*DataFolder::ReadText(kMain), before);
    std::vector<std::string> saveFiles;
    for (const std::string& file : DataFolder::List())
        if (file.starts_with("game_save"))
            saveFiles.push_back(file);
    // The names are compared in the order List gives them, main file first.
    EXPECT_EQ(saveFiles, (std::vector<std::string>{kMain, kBackup})) << "no temporary file is left";

    run.saves->LoadGame();
    EXPECT_TRUE(run.saves->HasBufferedSaveData());
    // One item is the toolbox; screw_1 was on the board but never reached the file.
    EXPECT_EQ(run.saves->BufferedSaveData()->Get<BoardSaveSection>().itemCount, 1);
}

TEST_F(SaveWriteTest, TheBackupIsRefreshedOnlyFromAMainFileThatReadsAndValidates) {
    ASSERT_TRUE(run.saves->SaveGame());
    // A save copies the main file to the backup before replacing it, so after two saves the backup
    // holds the first one's text, with the toolbox.
    ASSERT_TRUE(run.saves->SaveGame());
    const std::string good = *DataFolder::ReadText(kBackup);
    // This parses as JSON but has a board of width 0, so it fails at validation and not at
    // reading.
    ASSERT_TRUE(DataFolder::WriteText(kMain, "{\"boardData\": {\"width\": 0}}"));

    LogCapture log;
    // The damaged main file does not stop the save: it is replaced, and just the copy to the
    // backup is skipped.
    ASSERT_TRUE(run.saves->SaveGame());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Main save file is not readable - backup left as it is"));
    EXPECT_EQ(*DataFolder::ReadText(kBackup), good);
}

TEST_F(SaveWriteTest, ChangesPostponeTheAutoSaveUntilThirtyQuietSeconds) {
    CountWrites();
    // Changes at 0 s and 20 s. At 40 s, 20 quiet seconds have passed; a timer that did not restart
    // would have written at 30.
    for (int i = 0; i < 2; ++i) {
        PlayerProgress::AddCoins(1);
        run.Wait(20);
    }
    EXPECT_EQ(Writes(), 0) << "every change restarts the count";
    // Now 29.5 quiet seconds, just short of the limit; the next second crosses it.
    run.Wait(9.5f);
    EXPECT_EQ(Writes(), 0);
    run.Wait(1);
    EXPECT_EQ(Writes(), 1);
    EXPECT_FALSE(run.saves->NeedsSave());
    // Three more periods without a change must not write again.
    run.Wait(90);
    EXPECT_EQ(Writes(), 1) << "nothing changed since";
}

// A player who never stops for 30 s: every 5 s an item is moved to another cell.
TEST_F(SaveWriteTest, ContinuousPlayIsSavedAtLeastOnceAMinute) {
    // Advanced by hand after each whole second, so a write during a second is recorded with that
    // second's start.
    float elapsed = 0;
    std::vector<float> writtenAt;
    lumi::Signals::Get<GameSavedSignal>().AddListener(this, [&] { writtenAt.push_back(elapsed); });
    GridPos at{0, 0};
    for (int step = 1; step <= 30; ++step) {
        // Walks along the rows of the 7-wide board: step 6 is (6,0), step 7 is (0,1), step 30 is
        // (2,4). Each target is a new, empty cell, so every move succeeds and counts as a change.
        const GridPos to{step % 7, step / 7};
        ASSERT_TRUE(run.manager->TryMoveItem(at, to));
        at = to;
        // Five seconds between moves never reach 30 quiet ones, so a write in this loop can come
        // just from the limit of one minute.
        for (int second = 0; second < 5; ++second, ++elapsed)
            run.Wait(1);
    }
    // The first unsaved change was the toolbox's arrival, just before the first move.
    ASSERT_EQ(writtenAt.size(), 2u);
    EXPECT_LE(writtenAt[0], 60);
    EXPECT_LE(writtenAt[1] - writtenAt[0], 60);
    run.Wait(31);
    EXPECT_EQ(writtenAt.size(), 3u) << "the last move is saved after 30 quiet seconds";
    // Slots are stored column by column with nine cells each: the last cell (2,4) is at 2 * 9 + 4
    // = 22.
    EXPECT_EQ(SavedBoard().slots[at.x * 9 + at.y].itemId, "toolbox");
    // The listener refers to elapsed and writtenAt, which are locals of this test, so it is
    // removed before they go.
    lumi::Signals::Get<GameSavedSignal>().RemoveListener(this);
}

TEST_F(SaveWriteTest, PausingAndQuittingWriteAtOnce) {
    CountWrites();
    run.scene.SendApplicationPause(true);
    EXPECT_EQ(Writes(), 1);
    run.scene.SendApplicationPause(false);
    EXPECT_EQ(Writes(), 1) << "resuming writes nothing";
    // Nothing has changed since the pause wrote the file, yet quitting writes again: it does not
    // ask whether a save is needed.
    run.scene.SendApplicationQuit();
    EXPECT_EQ(Writes(), 2);
}

}  // namespace
