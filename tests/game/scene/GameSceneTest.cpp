// The game scene as the executable builds it from the feature list, built in the test's process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/GameHook.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "engine/window/WindowController.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/screens/loading/LoadingWindowController.h"
#include "game/screens/main/MainWindowController.h"
#include "game/screens/windows/UIController.h"
#include "game/storage/inventory/InventoryWindowController.h"
#include "tests/support/TempDataFolder.h"

namespace {

// Builds the whole game scene anew for each test and compares its structure with fixed lists of
// names. The fixture's constructor resets the process-wide signals and player progress, then fills
// the scene, so a test body starts with everything in place. One test checks the root objects; the
// other follows the window ids from the template list to the frame's children and on to the
// controllers. No test steps the scene, so what they see is the state straight after the build.
class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() {
        // Signals and progress outlive a single test, so both are reset before the build;
        // afterwards, the clear would also drop whatever the build had subscribed.
        lumi::Signals::ClearAll();
        PlayerProgress::ResetForTests();
        lumi::BuildGameScene(scene);
    }
    // Runs while the scene is still alive, since members are destroyed only after this body.
    ~GameSceneTest() override { lumi::Signals::ClearAll(); }

    // Takes the lookup as a callable, so one helper serves both a scene's roots and an object's
    // children.
    static std::vector<std::string> Names(int count, auto child) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.push_back(child(i)->Name());
        return names;
    }

    // Declared before the scene, so the folder exists first and is removed last.
    lumi::test::TempDataFolder data;
    lumi::Scene scene;
};

TEST_F(GameSceneTest, BuildsTheServicesInTheirStartUpOrder) {
    // Comparing whole vectors makes an extra, missing or swapped root fail, not just a wrong name.
    EXPECT_EQ(Names(scene.RootCount(), [&](int i) { return scene.Root(i); }),
              (std::vector<std::string>{"Canvas", "TimeManager", "AudioManager", "GameSaveSystem",
                                        "DecorationManager", "EventManager", "NotificationManager",
                                        "EventBadges", "UITargetRegistry",
                                        "TooltipManager", "RewardManager", "LevelRewardManager",
                                        "UIController", "Ads", "ShopManager", "BoardManager", "DialogueManager",
                                        "TutorialManager", "ResolutionManager", "GameBootstrap", "GameInitializer"}));
}

TEST_F(GameSceneTest, TheWindowFrameHoldsEveryWindowInItsOrderWithTheFeaturesBuilders) {
    const std::vector<std::string> ids = {
        "MainWindow",
        "InfoItemWindow",
        "InventoryWindow",
        "DialogueWindow",
        "LevelUpWindow",
        "HomeWindow",
        "DailyRewardWindow",
        "RelationshipGiftWindow",
        "SeasonPassWindow",
        "LoadingWindow",
        "ShopWindow",
        "VisionBoardWindow",
        "WordGuessingWindow",
        "DailyAdRewardWindow",
        "OutOfEnergyWindow",
        "BackToBoardTutorialWindow",
        "ClaimFirstPrizeWindow",
        "CompleteOrderWindow",
        "DecorationTutorialWindow",
        "HomeButtonTutorialWindow",
        "InventoryButtonTutorialWindow",
        "InventoryTutorialWindow",
        "MergeTutorialWindow",
        "RestoreFromInventoryTutorialWindow",
        "TapGeneratorWindow",
    };
    EXPECT_EQ(GameWindowTemplates::WindowIds(), ids);
    const lumi::Object* frame = scene.FindByPath("Canvas/UIFrame");
    // Stops the test here, because the next check dereferences the frame.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Names(frame->ChildCount(), [&](int i) { return frame->Child(i); }), ids);

    const lumi::WindowFrame& windows = *scene.FindFirst<UIController>()->Frame();
    EXPECT_NE(windows.GetAs<MainWindowController>("MainWindow"), nullptr);
    EXPECT_NE(windows.GetAs<LoadingWindowController>("LoadingWindow"), nullptr);
    EXPECT_NE(windows.GetAs<InventoryWindowController>("InventoryWindow"), nullptr);
    // Asks for no controller type, unlike the lookups above.
    ASSERT_NE(windows.Get("ShopWindow"), nullptr) << "a window not built yet is an empty one";
}

}  // namespace
