/*
 * Runs the game's real tutorial windows inside a window frame over a started game and checks what
 * they spotlight, what completes them and how long they wait before reporting it. A test places
 * items, prizes or orders, opens a window by id, then plays the player's action by a signal, a
 * button click or a direct callback. Windows report through the completed signal, which the
 * fixture records with the simulated time. The clock and the scene advance together in Run, so no
 * real time is involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "engine/window/WindowFrame.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardManagerSignals.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/dust/DustEffect.h"
#include "game/orders/Order.h"
#include "game/orders/cards/CustomerOrderWidget.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/screens/main/MainWindowController.h"
#include "game/screens/tutorial/ClaimFirstPrizeWindow.h"
#include "game/screens/tutorial/CompleteOrderWindow.h"
#include "game/screens/tutorial/HomeButtonTutorialWindow.h"
#include "game/screens/tutorial/InventoryTutorialWindow.h"
#include "game/screens/tutorial/MergeTutorialWindow.h"
#include "game/screens/tutorial/RestoreFromInventoryTutorialWindow.h"
#include "game/screens/tutorial/TapGeneratorWindow.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/screens/tutorial/TutorialManagerSignals.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/storage/inventory/InventorySystem.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "tests/game/support/GameRun.h"
#include "tests/support/TempDataFolder.h"

using lumi::Signals;
using save_test::GameRun;

namespace {

constexpr float kFrame = 1 / 60.f;

// The game's tutorial windows in a window frame over a new player's empty board; the test
// lays out what each window looks for and records the completions.
class TutorialWindowsTest : public ::testing::Test {
protected:
    TutorialWindowsTest() {
        // The fixed time is set before the game starts, so that anything read from the clock
        // during the start is the same on every run.
        lumi::Clock::SetFixedUtc(save_test::kStartUtc);
        run.Start(false);
        GameWindowTemplates::Register();
        std::vector<std::string> ids(ScreenIds::TutorialWindows.begin(), ScreenIds::TutorialWindows.end());
        lumi::Object* canvas = run.window->GetObject().Parent();
        // The frame is placed under the main window's own parent, so both share a canvas and their
        // world positions can be compared.
        frame = canvas->CreateChild("TutorialFrame")->AddComponent<lumi::WindowFrame>(lumi::WindowFrameSettings{ids});
        // As the window controller does.
        Signals::Get<OpenTutorialSignal>().AddListener(this, [this](const std::string& id) { frame->Open(id); });
        Signals::Get<TutorialCompletedSignal>().AddListener(this, [this](const std::string& id) {
            completed.push_back(id);
            completedAt.push_back(time);
        });
        // Gives the new frame and the game some frames to settle before a test begins.
        Run(0.2f);
    }
    // The clock is shared by the whole process, so it is handed back to the system for the tests
    // that follow.
    ~TutorialWindowsTest() override { lumi::Clock::UseSystem(); }

    template <class W>
    W* Open(const std::string& id) {
        frame->Open(id);
        // One frame is stepped so that the window has been updated before its fields are read.
        Run(kFrame);
        return frame->GetAs<W>(id);
    }
    void Run(float seconds) {
        for (float done = 0; done + kFrame / 2 < seconds; done += kFrame) {
            // The clock moves by the same amount as the scene and ahead of it, so code that reads
            // the clock and code that counts frame time agree.
            lumi::Clock::Advance(kFrame);
            run.scene.Step(kFrame);
            time += kFrame;
        }
    }
    ItemControllerBase* Spawn(const std::string& id, GridPos cell) {
        ItemControllerBase* item = run.Spawn(id, cell);
        // Waits 0.6 s after placing the item, so positions are read only when it has had time to
        // come to rest. This also adds to the simulated time, so delays must be measured from a
        // time noted after the last spawn.
        Run(0.6f);
        return item;
    }
    bool IsOpen(const std::string& id) const { return frame->IsOpen(id); }
    static lumi::Vec2 Centre(const lumi::Object& object) { return object.Rect().WorldRect().Center(); }

    lumi::test::TempDataFolder data;
    GameRun run;
    lumi::WindowFrame* frame = nullptr;
    std::vector<std::string> completed;
    std::vector<float> completedAt;
    float time = 0;
};

// The toolbox at {1, 0} is spawned first and the one at {0, 8} second, so neither spawn order nor
// row order would lead to the expected target. The use sent before the window opens must leave its
// count at four.
TEST_F(TutorialWindowsTest, TapGeneratorCountsFourUsesWhileShownThenCompletes) {
    Spawn("toolbox", {1, 0});
    ItemControllerBase* first = Spawn("toolbox", {0, 8});
    Signals::Get<GeneratorUsedSignal>().Dispatch("screw_1");  // hidden: not counted
    auto* window = Open<TapGeneratorWindow>("TapGeneratorWindow");
    EXPECT_EQ(window->_targetGenerator.Get(), first) << "column 0 comes before column 1, whatever the rows";
    EXPECT_NEAR(Centre(*window->_holeRectTransform).x, Centre(first->GetObject()).x, 1);
    EXPECT_TRUE(window->_overlayImage->RaycastTarget());
    EXPECT_FALSE(window->_holeImage->RaycastTarget()) << "a tap in the hole reaches the generator";
    Run(0.6f);
    EXPECT_TRUE(window->_handAnimationObject->ActiveSelf()) << "the hand shows after 0.5 s";

    for (int i = 0; i < 3; ++i)
        Signals::Get<GeneratorUsedSignal>().Dispatch("screw_1");
    // Four uses less the three just sent. Had the hidden use counted, this would be 0 and the
    // state below would already be set.
    EXPECT_EQ(window->TapsLeft(), 1);
    EXPECT_FALSE(run.tutorial->GetGameState("HasThreeScrews"));
    Signals::Get<GeneratorUsedSignal>().Dispatch("screw_1");
    EXPECT_TRUE(run.tutorial->GetGameState("HasThreeScrews"));
    // Noted right after the fourth use, since completion is due 0.5 s later and not at once.
    const float fourth = time;
    Run(0.7f);
    ASSERT_EQ(completed, std::vector<std::string>{"TapGeneratorWindow"});
    EXPECT_NEAR(completedAt[0] - fourth, 0.5f, 2 * kFrame);
    EXPECT_FALSE(IsOpen("TapGeneratorWindow"));

    window = Open<TapGeneratorWindow>("TapGeneratorWindow");
    EXPECT_EQ(window->TapsLeft(), 4) << "reopened, the window starts afresh";
    EXPECT_FALSE(window->IsCompleted());
}

TEST_F(TutorialWindowsTest, TheHomeButtonWindowCompletesOnItsHoleAndPassesTheTapOnOnlyThroughTheLevelGate) {
    std::vector<std::string> windows;
    Signals::Get<GameSignals::ShowWindowSignal>().AddListener(
        this, [&windows](const std::string& id) { windows.push_back(id); });
    auto* window = Open<HomeButtonTutorialWindow>("HomeButtonTutorialWindow");
    EXPECT_EQ(window->_buttonTransform.Get(), &run.window->homeButton->GetObject());
    window->_holeButton->OnClick().Invoke();
    EXPECT_EQ(completed, std::vector<std::string>{"HomeButtonTutorialWindow"});
    // The step completes even though the button behind the hole does not react, so the tutorial
    // cannot hang on a locked button.
    EXPECT_TRUE(windows.empty()) << "at level 1 the home button takes no taps";
    window->_holeButton->OnClick().Invoke();
    EXPECT_EQ(completed.size(), 1u) << "a second tap does nothing";

    run.window->UpdateUIVisibilityForLevel(3);
    Run(0.5f);
    window = Open<HomeButtonTutorialWindow>("HomeButtonTutorialWindow");
    std::vector<std::string> order;
    // Both listeners write to one list, which makes the order of the two signals visible. They are
    // registered under the list's address, apart from those held under the fixture.
    Signals::Get<TutorialCompletedSignal>().AddListener(&order, [&order](const std::string&) { order.push_back("done"); });
    Signals::Get<GameSignals::ShowWindowSignal>().AddListener(&order, [&order](const std::string& id) { order.push_back(id); });
    window->_holeButton->OnClick().Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"done", "HomeWindow"})) << "the step completes before the button acts";
}

TEST_F(TutorialWindowsTest, ClaimFirstPrizeCollectsTheTopPrizeAndCompletesAfterItsAnimation) {
    run.prizes->AddPrize(ItemDatabase::GetItem("screw_2"), 1, "Test");
    Run(0.5f);
    // Read after the prize is added, so the check below depends only on the change and not on what
    // a new player's queue holds.
    const int prizes = run.prizes->GetPrizeCount();
    auto* window = Open<ClaimFirstPrizeWindow>("ClaimFirstPrizeWindow");
    lumi::Object* stack = &run.prizes->GetObject();
    EXPECT_NEAR(Centre(*window->_holeRectTransform).x, Centre(*stack).x, 1)
        << "without a button on the stack the hole covers the stack itself";
    window->_holeButton->OnClick().Invoke();
    const float tap = time;
    // The prize leaves the queue during the click. Only the completion waits, for 0.7 s.
    EXPECT_EQ(run.prizes->GetPrizeCount(), prizes - 1);
    Run(1);
    ASSERT_EQ(completed, std::vector<std::string>{"ClaimFirstPrizeWindow"});
    EXPECT_NEAR(completedAt[0] - tap, 0.7f, 2 * kFrame);
}

TEST_F(TutorialWindowsTest, RestoringCompletesOnAnInventoryChangeWhileShownOnly) {
    InventorySystem::AddItem(ItemDatabase::GetItem("screw_2"));  // hidden: nothing happens
    Open<RestoreFromInventoryTutorialWindow>("RestoreFromInventoryTutorialWindow");
    // Longer than the 0.5 s delay, so a completion wrongly started by the earlier inventory change
    // would have shown up by now.
    Run(1);
    EXPECT_TRUE(completed.empty());
    Signals::Get<GameSignals::InventorySystemChangedSignal>().Dispatch();
    const float change = time;
    Run(1);
    ASSERT_EQ(completed, std::vector<std::string>{"RestoreFromInventoryTutorialWindow"});
    EXPECT_NEAR(completedAt[0] - change, 0.5f, 2 * kFrame);
}

TEST_F(TutorialWindowsTest, InventoryDragCompletesOnAChangeAndSetsItsGameState) {
    ItemControllerBase* generator = Spawn("toolbox", {3, 4});
    auto* window = Open<InventoryTutorialWindow>("InventoryTutorialWindow");
    EXPECT_EQ(window->_targetItem.Get(), generator);
    EXPECT_EQ(window->_inventoryButtonTransform.Get(), &run.window->inventoryButton->GetObject());
    Run(0.6f);
    EXPECT_TRUE(window->_handAnimationObject->ActiveSelf());
    // An id of -1 stands for no tween, so this shows that the hand's drag movement has been
    // started.
    EXPECT_NE(window->HandDragTweenId(), -1);
    Signals::Get<GameSignals::InventorySystemChangedSignal>().Dispatch();
    Run(1);
    EXPECT_EQ(completed, std::vector<std::string>{"InventoryTutorialWindow"});
    // The state is stored under the window's own id.
    EXPECT_TRUE(run.tutorial->GetGameState("InventoryTutorialWindow"));
}

// Three equal screws lie on the board and only the one at {2, 1} is dusty. The dusty one has to be
// the target and a clean one the source, and of the two clean ones the window takes {0, 5} rather
// than {4, 0}.
TEST_F(TutorialWindowsTest, MergePicksACleanScrewForTheDustyOneAndGoesOnUntilOneIsLeft) {
    ItemControllerBase* clean = Spawn("screw_1", {0, 5});
    ItemControllerBase* dusty = Spawn("screw_1", {2, 1});
    Spawn("screw_1", {4, 0});
    // Added before the window opens, because the pair and the instruction text are chosen from
    // what the board holds then.
    dusty->AddEffect(std::make_unique<DustEffect>());
    auto* window = Open<MergeTutorialWindow>("MergeTutorialWindow");
    EXPECT_EQ(window->_sourceScrew.Get(), clean);
    EXPECT_EQ(window->_targetScrew.Get(), dusty);
    EXPECT_EQ(window->_instructionText->GetText(), window->_dustMergeText);

    // Stands in for a real merge: both chosen screws go and only {4, 0} is left. The signal comes
    // after the removals, so the window finds a single screw when it looks again.
    run.manager->RemoveItemImmediate({0, 5});
    run.manager->RemoveItemImmediate({2, 1});
    Signals::Get<MergeCompletedSignal>().Dispatch("screw_2");
    Run(1);
    EXPECT_EQ(completed, std::vector<std::string>{"MergeTutorialWindow"}) << "one screw left";
}

// The window may open before any order can be filled. Until then it must stay out of sight and
// leave taps alone, so that the player can go on collecting items.
TEST_F(TutorialWindowsTest, CompleteOrderWaitsUnseenForAnOrderAndCompletesWithItsCard) {
    auto* window = Open<CompleteOrderWindow>("CompleteOrderWindow");
    EXPECT_FALSE(window->_overlayImage->GetObject().ActiveSelf()) << "nothing to show yet";
    EXPECT_FALSE(window->_holeRectTransform->ActiveSelf()) << "nor a ring to take the taps meant for the board";
    ASSERT_EQ(window->_targetOrderWidget.Get(), nullptr);

    std::vector<CustomerOrderWidget*> cards = run.scene.FindAll<CustomerOrderWidget>();
    ASSERT_FALSE(cards.empty());
    std::shared_ptr<Order> order = cards[0]->GetOrder();
    ASSERT_TRUE(order);
    int x = 0;
    // Lays out everything the first card asks for along row 8. Quantities of 2 and 1, for example,
    // would fill {0, 8}, {1, 8} and {2, 8}.
    for (const Order::OrderItem& item : order->requiredItems)
        for (int i = 0; i < item.quantity; ++i)
            Spawn(item.itemId, {x++, 8});
    Run(0.6f);
    ASSERT_NE(window->_targetOrderWidget.Get(), nullptr);
    EXPECT_TRUE(window->_overlayImage->GetObject().ActiveSelf());
    // The first card in the strip whose order the board holds (these items may fill an earlier one).
    const std::shared_ptr<Order> spotlit = window->_targetOrderWidget->GetOrder();
    ASSERT_TRUE(spotlit);

    auto other = std::make_shared<Order>();
    other->orderId = "another";
    window->OnOrderCompletedCallback(other);
    // Longer than the 0.3 s between the right order and its completion, so a wrong match could not
    // go unnoticed.
    Run(0.5f);
    EXPECT_TRUE(completed.empty()) << "another order does not complete the step";
    window->OnOrderCompletedCallback(spotlit);
    const float done = time;
    Run(0.5f);
    ASSERT_EQ(completed, std::vector<std::string>{"CompleteOrderWindow"});
    EXPECT_NEAR(completedAt[0] - done, 0.3f, 2 * kFrame);
}

// The step is completed first, so triggering it by hand makes it a replay. Its window finds
// nothing to point at, and a completion must still be sent and the active step cleared, or the
// tutorial would stop there.
TEST_F(TutorialWindowsTest, AReplayedStepWithoutItsTargetIsSkipped) {
    run.tutorial->CompleteStep("intro_sequence_08");
    Run(1.5f);
    run.tutorial->ManuallyTriggerStep("intro_sequence_08");
    Run(0.6f);  // its delay
    Run(0.2f);
    EXPECT_EQ(completed, std::vector<std::string>{"RestoreFromInventoryTutorialWindow"})
        << "no inventory window is open, so there is no first place to spotlight";
    EXPECT_FALSE(IsOpen("RestoreFromInventoryTutorialWindow"));
    EXPECT_EQ(run.tutorial->CurrentActiveStep(), nullptr);
}

}  // namespace
