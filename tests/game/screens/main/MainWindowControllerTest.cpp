/*
 * Starts a whole game run on a temporary data folder with a fixed clock and checks what the main
 * window controller wires up. Levels and XP decide which buttons can be seen and pressed,
 * developer commands are run by their labels, and dialogues are observed through the signal that
 * opens them. The opening tests write the tutorial progress into the settings before the game
 * starts, because the choice between greeting a new player and carrying on is made from it during
 * the start-up.
 */
#include "game/screens/main/MainWindowController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/signal/Signal.h"
#include "engine/ui/CanvasGroup.h"
#include "game/board/GameSignals.h"
#include "game/board/firstboard/SimpleBoardInitializer.h"
#include "game/board/grid/BoardView.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/dialogue/DialogueWindowProps.h"
#include "game/scene/DevCommands.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/screens/tutorial/TutorialSaveData.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/support/GameRun.h"
#include "tests/support/TempDataFolder.h"

using lumi::LogCapture;
using lumi::LogLevel;
using save_test::GameRun;

namespace {

class MainWindowControllerTest : public ::testing::Test {
protected:
    MainWindowControllerTest() {
        // The clock is global and must be fixed before the run starts, so that every test begins
        // at the same moment. The destructor hands it back to the system.
        lumi::Clock::SetFixedUtc(save_test::kStartUtc);
        run.Start(false);
    }
    ~MainWindowControllerTest() override { lumi::Clock::UseSystem(); }

    float InventoryAlpha() const { return run.window->inventoryButtonCanvasGroup->Alpha(); }
    float HomeAlpha() const { return run.window->homeButtonCanvasGroup->Alpha(); }

    // Declared before the run, so the folder exists before the game is built and is removed only
    // after the game has been destroyed.
    lumi::test::TempDataFolder data;
    GameRun run;
};

TEST_F(MainWindowControllerTest, OpeningWiresTheGameOnce) {
    EXPECT_TRUE(run.window->IsInitialized());
    EXPECT_TRUE(run.view->IsInitialized());
    // Captured only from here on, so the warning must come from the second call and not from the
    // start-up. Had the second call wired the board again, the slot count would no longer be 63.
    LogCapture log;
    run.window->OnInitialize();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "MainWindowController already initialized!"));
    EXPECT_EQ(run.view->GetSlotCount(), 63);
}

struct LevelCase {
    int level;
    bool inventory;
    bool home;
};
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

// Builds on the fixture, so each level is tried on a freshly started game and no button is left
// visible by an earlier case.
class LevelGateTest : public MainWindowControllerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelGateTest, ShowsTheButtonsFromTheirLevelsOn) {
    // No frame is stepped afterwards: the buttons must react while the level is being set.
    PlayerProgress::SetLevel(GetParam().level);
    EXPECT_EQ(InventoryAlpha(), GetParam().inventory ? 1 : 0);
    EXPECT_EQ(HomeAlpha(), GetParam().home ? 1 : 0);
    // Alpha alone only hides a button. Blocking raycasts has to follow it, or an invisible button
    // would still catch taps.
    EXPECT_EQ(run.window->homeButtonCanvasGroup->BlocksRaycasts(), GetParam().home);
    EXPECT_EQ(run.window->homeButtonCanvasGroup->Interactable(), GetParam().home);
    EXPECT_EQ(run.window->inventoryButtonCanvasGroup->BlocksRaycasts(), GetParam().inventory);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelGateTest,
                         ::testing::Values(LevelCase{1, false, false}, LevelCase{2, true, false},
                                           LevelCase{3, true, true}, LevelCase{9, true, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(MainWindowControllerTest, AStartingLevelOneHidesBoth) {
    EXPECT_EQ(InventoryAlpha(), 0);
    EXPECT_EQ(HomeAlpha(), 0);
}

// The stored level changes only when the level-up window is done; the button does not wait.
TEST_F(MainWindowControllerTest, AButtonUnlocksAsSoonAsTheXPCrossesItsLevel) {
    // Gives exactly the XP that level 2 needs. The buttons follow the level the XP has reached, so
    // the inventory appears although the stored level is still 1.
    PlayerProgress::AddXP(PlayerProgress::XPNeededForNextLevel());
    ASSERT_EQ(PlayerProgress::Level(), 1);
    EXPECT_EQ(InventoryAlpha(), 1);
    EXPECT_EQ(HomeAlpha(), 0);
}

TEST_F(MainWindowControllerTest, DevCommandsAreReachedByTheirLabels) {
    // The commands exist only after this call; a normal start registers none.
    run.window->RegisterDevCommands();
    EXPECT_TRUE(DevCommands::Run("Test Add Coins"));
    EXPECT_EQ(PlayerProgress::Coins(), 100);
    EXPECT_TRUE(DevCommands::Run("Debug: Test Home Button Unlock"));
    EXPECT_EQ(HomeAlpha(), 1) << "the pending level-up already reaches the home's level";
    // The save comes before the deletion, so that there is a file to delete. Deleting also resets
    // the running game, which is why the 100 coins are back to 0.
    EXPECT_TRUE(DevCommands::Run("Force Save Game"));
    EXPECT_TRUE(run.saves->HasSaveFile());
    EXPECT_TRUE(DevCommands::Run("Delete Save File"));
    EXPECT_FALSE(run.saves->HasSaveFile());
    EXPECT_EQ(PlayerProgress::Coins(), 0);
    EXPECT_FALSE(DevCommands::Run("Give Me Everything"));
}

TEST_F(MainWindowControllerTest, NormalPlayOffersNoDevCommands) {
    EXPECT_TRUE(DevCommands::Labels().empty());
}

TEST_F(MainWindowControllerTest, RestoringEnergyPopsTheEnergyCounter) {
    std::string animated;
    lumi::Signals::Get<GameSignals::StatusBarAnimateSignal>().AddListener(
        this, [&animated](const std::string& what) { animated = what; });
    run.window->TestRestoreEnergy();
    // The energy may rise above 100, the amount at which the status bar hides its countdown.
    EXPECT_EQ(PlayerProgress::Energy(), 125);
    EXPECT_EQ(animated, "energy");
}

struct OpeningCase {
    const char* name;
    std::vector<std::string> completedSteps;
    bool greeted;  // the progress is wiped and the opening dialogue plays
};

void PrintTo(const OpeningCase& c, std::ostream* out) {
    *out << c.name;
}

// Does not use the fixture above, whose constructor starts the game before a test could store any
// tutorial progress.
class MainWindowOpeningTest : public ::testing::TestWithParam<OpeningCase> {};

// A player who has completed at most one tutorial step counts as new, whatever the save says.
TEST_P(MainWindowOpeningTest, ANewPlayerIsGreetedAndTheFirstStepIsAskedForUntilDone) {
    lumi::test::TempDataFolder data;
    lumi::Clock::SetFixedUtc(save_test::kStartUtc);
    TutorialSaveData progress;
    progress.completedSteps = GetParam().completedSteps;
    // The opening dialogue is marked as already seen in every case. For a greeted player this mark
    // must be wiped, or the dialogue would count as completed.
    progress.completedDialogues = {"Merge_Beginning"};
    lumi::Settings::SetString("TutorialProgress_v2", lumi::Json::Dump(progress, lumi::JsonStyle::Pretty));
    std::vector<std::string> opened;
    {
        // The inner scope ends the game while the fixed clock and the data folder are still in
        // place.
        GameRun run;
        // Added before Start, so a dialogue opened too early, during the start-up, would be
        // recorded as well.
        lumi::Signals::Get<GameSignals::OpenDialogueWindowSignal>().AddListener(
            &run, [&opened](const std::shared_ptr<DialogueWindowProps>& props) {
                opened.push_back(props->Conversation()->conversationID);
            });
        run.Start(false);
        // Two waits surround the delay: nothing may have opened after 0.05 s, and after about 0.15
        // s in total the greeting must have happened.
        run.Wait(0.05f, 1 / 60.f);
        EXPECT_TRUE(opened.empty()) << "it waits 0.1 s";
        run.Wait(0.1f, 1 / 60.f);
        EXPECT_EQ(opened, GetParam().greeted ? std::vector<std::string>{"Merge_Beginning"} : std::vector<std::string>{});
        EXPECT_EQ(run.tutorial->IsDialogueCompleted("Merge_Beginning"), !GetParam().greeted);
        // The first step has no window: asked for, it completes at once.
        const std::vector<std::string> steps = run.tutorial->GetCompletedSteps();
        // front() on an empty vector is undefined, so the test stops here if no step was recorded.
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.front(), GetParam().greeted ? "intro_sequence_01" : GetParam().completedSteps.front());
        // Holds in every case. With steps 03 and 02 stored, the missing first step is added behind
        // them, so the front stays 03; where it was stored already, it must not appear twice.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "intro_sequence_01"), 1);
        EXPECT_EQ(run.tutorial->CurrentActiveStep(), nullptr) << "a completed first step is not forced again";
    }
    lumi::Clock::UseSystem();
}

// One completed step still counts as new and two do not, which fixes the limit. The last case
// shows that the number of steps decides, not whether the first is among them.
INSTANTIATE_TEST_SUITE_P(
    CompletedSteps, MainWindowOpeningTest,
    ::testing::Values(OpeningCase{"None", {}, true}, OpeningCase{"One", {"intro_sequence_01"}, true},
                      OpeningCase{"Two", {"intro_sequence_01", "intro_sequence_02"}, false},
                      OpeningCase{"ManyWithoutTheFirst", {"intro_sequence_03", "intro_sequence_02"}, false}));

TEST_F(MainWindowControllerTest, TheWelcomeDialogueIsTheBoardsOwnOrTheOpening) {
    std::vector<std::string> opened;
    // No time passes in this test, so the delayed greeting cannot fire and only dialogues opened
    // by the command are recorded.
    lumi::Signals::Get<GameSignals::OpenDialogueWindowSignal>().AddListener(
        this, [&opened](const std::shared_ptr<DialogueWindowProps>& props) {
            opened.push_back(props->Conversation()->conversationID);
        });
    run.window->RegisterDevCommands();
    EXPECT_TRUE(DevCommands::Run("Debug: Show Welcome Dialogue"));
    auto own = std::make_shared<DialogueConversation>();
    own->conversationID = "own";
    // Set between two runs of the same command: the first falls back to the opening dialogue, the
    // second finds the board's own and prefers it.
    run.view->GetObject().GetComponent<SimpleBoardInitializer>()->welcomeDialogue = own;
    EXPECT_TRUE(DevCommands::Run("Debug: Show Welcome Dialogue"));
    EXPECT_EQ(opened, (std::vector<std::string>{"Merge_Beginning", "own"}));
}

}  // namespace
