/*
 * Drives the tooltip manager on a test canvas frame by frame and checks where a bubble appears,
 * when it comes and goes, and which requests it turns down. Requests enter through the manager's
 * static calls, its customer dialogue or a tapped trigger, and the manager builds the bubble after
 * a wait of about half a second. The fixture counts the show, hide, shown and hidden signals, so a
 * test can tell a request that was never sent from one that had no effect. Most checks therefore
 * depend on the time run since the request.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RtlText.h"
#include "engine/window/WindowController.h"
#include "engine/window/WindowFrame.h"
#include "engine/window/WindowTemplates.h"
#include "game/screens/tooltips/TooltipManager.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "game/screens/tooltips/TooltipTrigger.h"
#include "game/screens/tooltips/TooltipUI.h"
#include "tests/engine/ui/UiTestKit.h"

namespace {

using lumi::Object;
using lumi::Signals;
using lumi::Vec2;

constexpr float kFrame = 1 / 60.f;

// A 720 x 1280 canvas with the tooltip manager at its default settings, counting the tooltip signals.
class TooltipManagerTest : public ::testing::Test {
protected:
    TooltipManagerTest() {
        canvas = lumi::uitest::MakeCanvas(scene, "Canvas");
        manager = scene.CreateObject("TooltipManager")->AddComponent<TooltipManager>();
        // The tests send requests before the first step, so the new manager's listeners are added
        // here by hand.
        scene.AddNewListeners();
        Signals::Get<ShowTooltipSignal>().AddListener(
            this, [this](const std::string&, Object*, const std::string&) { ++showRequests; });
        Signals::Get<HideTooltipSignal>().AddListener(this, [this] { ++hideRequests; });
        Signals::Get<TooltipShownSignal>().AddListener(this, [this] { ++shown; });
        Signals::Get<TooltipHiddenSignal>().AddListener(this, [this] { ++hidden; });
    }
    // The listeners capture this fixture, so they are removed before it goes; a later dispatch
    // would otherwise call into a destroyed object. This body also runs before the scene is
    // destroyed.
    ~TooltipManagerTest() override {
        Signals::Get<ShowTooltipSignal>().RemoveListener(this);
        Signals::Get<HideTooltipSignal>().RemoveListener(this);
        Signals::Get<TooltipShownSignal>().RemoveListener(this);
        Signals::Get<TooltipHiddenSignal>().RemoveListener(this);
    }

    // Rounds to whole frames, since a plain cast could lose one to floating-point error: 0.55
    // seconds is 33 frames even if the division gives slightly less.
    void RunFor(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i)
            scene.Step(kFrame);
    }
    Object* Target(lumi::Rect rect) { return lumi::uitest::MakeImage(canvas, "Target", rect); }
    // Null while there is no bubble, and also if the current tooltip's object has no TooltipUI.
    TooltipUI* Bubble() const {
        Object* bubble = manager->CurrentTooltip();
        return bubble ? bubble->GetComponent<TooltipUI>() : nullptr;
    }
    std::string BubbleText() const {
        TooltipUI* bubble = Bubble();
        return bubble ? bubble->tooltipText->GetText() : "";
    }

    lumi::Scene scene;
    Object* canvas;
    TooltipManager* manager;
    int showRequests = 0, hideRequests = 0, shown = 0, hidden = 0;
};

TEST_F(TooltipManagerTest, ABubbleBelowAnUpperElementPointsUpAtIt) {
    // The element's centre is at (360, 1130), above the middle height of 640, so the bubble goes
    // below it.
    Object* target = Target({310, 1100, 100, 60});
    TooltipManager::ShowTooltip("سلام", target);
    RunFor(0.55f);
    TooltipUI* bubble = Bubble();
    ASSERT_NE(bubble, nullptr);
    const Vec2 size = bubble->GetSize();
    EXPECT_GT(size.x, 0);
    EXPECT_EQ(bubble->Rect().Size(), size);
    const Vec2 at = bubble->Rect().Position();
    EXPECT_NEAR(at.x, 360, 0.01f);
    // The bubble's top edge sits 10 units under the element's lower edge at 1100, and its position
    // is its centre, hence the half height.
    EXPECT_NEAR(at.y, 1100 - 10 - size.y / 2, 0.01f);
    const Vec2 arrow = bubble->arrowImage->Rect().LocalPosition();
    EXPECT_NEAR(arrow.x, 0, 0.01f);
    // The arrow's position is relative to the bubble's centre, so plus half the height puts it on
    // the top edge.
    EXPECT_NEAR(arrow.y, size.y / 2, 0.01f);
}

TEST_F(TooltipManagerTest, ABubblePushedOffTheEdgeStillPointsAtItsElementWithinLimits) {
    // Centre at exactly the middle height: the bubble goes above, held 20 units off the left edge.
    Object* target = Target({0, 620, 40, 40});
    TooltipManager::ShowTooltip("سلام", target);
    RunFor(0.55f);
    TooltipUI* bubble = Bubble();
    ASSERT_NE(bubble, nullptr);
    const Vec2 size = bubble->GetSize();
    const Vec2 at = bubble->Rect().Position();
    // Centred on the element the bubble would be at x = 20 and stick out on the left, so it is
    // moved until its left edge is at 20.
    EXPECT_NEAR(at.x, size.x / 2 + 20, 0.01f);
    EXPECT_NEAR(at.y, 660 + 10 + size.y / 2, 0.01f);
    const Vec2 arrow = bubble->arrowImage->Rect().LocalPosition();
    // Pointing at the element's centre would need 20 - (width / 2 + 20), which is minus half the
    // width. The arrow stops at 0.4 of the width, so that it stays off the bubble's corner.
    EXPECT_NEAR(arrow.x, -0.4f * size.x, 0.01f);
    EXPECT_NEAR(arrow.y, -size.y / 2, 0.01f);
}

TEST_F(TooltipManagerTest, PopsInThenHidesItselfAfterItsDelay) {
    TooltipManager::ShowTooltip("سلام", Target({300, 300, 80, 80}), "emoji:💎");
    // Counted from the request: nothing at 0.45 s, a faint bubble at 0.55 s, fully shown by 0.9 s.
    // It still shows at 3.4 s, has begun to leave by 3.7 s and is gone by 3.9 s.
    RunFor(0.45f);
    EXPECT_EQ(Bubble(), nullptr);
    RunFor(0.1f);
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_TRUE(manager->IsShowing());
    EXPECT_TRUE(Bubble()->iconContainer->ActiveSelf());
    EXPECT_EQ(Bubble()->tooltipIcon->Sprite(), "emoji:💎");
    EXPECT_LT(Bubble()->GetAlpha(), 0.5f);
    RunFor(0.35f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Bubble()->GetAlpha(), 1);
    EXPECT_EQ(Bubble()->Rect().LocalScale(), (Vec2{1, 1}));

    // 3 s after it was made it shrinks away, then is gone.
    RunFor(2.5f);
    EXPECT_TRUE(manager->IsShowing());
    RunFor(0.3f);
    EXPECT_FALSE(manager->IsShowing());
    RunFor(0.2f);
    EXPECT_EQ(manager->CurrentTooltip(), nullptr);
    EXPECT_EQ(hidden, 1);
}

TEST_F(TooltipManagerTest, ANewRequestReplacesTheOneWaitingToAppear) {
    Object* target = Target({300, 300, 80, 80});
    TooltipManager::ShowTooltip("اول", target);
    RunFor(0.2f);
    TooltipManager::ShowTooltip("دوم", target);
    // Now 0.65 s after the first request and 0.45 s after the second. The first bubble would have
    // appeared by now, so the new request has both cancelled it and started the wait afresh.
    RunFor(0.45f);
    EXPECT_EQ(Bubble(), nullptr);
    RunFor(0.1f);
    EXPECT_EQ(BubbleText(), "دوم");
    EXPECT_EQ(canvas->Find("Tooltip"), manager->CurrentTooltip());
}

TEST_F(TooltipManagerTest, ANewRequestDropsTheBubbleOnScreenAtOnce) {
    Object* target = Target({300, 300, 80, 80});
    TooltipManager::ShowTooltip("اول", target);
    RunFor(1);
    // The reference turns false once its object is destroyed. No step follows the second request,
    // so the old bubble has to go during the call, without shrinking away.
    lumi::Ref<Object> first = manager->CurrentTooltip();
    TooltipManager::ShowTooltip("دوم", target);
    EXPECT_FALSE(first);
    EXPECT_FALSE(manager->IsShowing());
}

TEST_F(TooltipManagerTest, AHideRequestWhileWaitingOnlyStopsTheAppearance) {
    TooltipManager::ShowTooltip("سلام", Target({300, 300, 80, 80}));
    RunFor(0.3f);
    TooltipManager::HideTooltip();
    RunFor(1);
    EXPECT_EQ(Bubble(), nullptr);
    // The hidden signal belongs to a bubble that was on screen; cancelling one that is still
    // waiting sends none.
    EXPECT_EQ(hidden, 0);
}

TEST_F(TooltipManagerTest, AnyPressHidesAShownBubble) {
    TooltipManager::ShowTooltip("سلام", Target({300, 300, 80, 80}));
    RunFor(1);
    ASSERT_TRUE(manager->IsShowing());
    // The press lands well away from the element, which covers 300 to 380 both ways, and it takes
    // effect in the next step.
    scene.System<lumi::EventSystem>().PointerDown({50, 50});
    scene.Step(kFrame);
    EXPECT_FALSE(manager->IsShowing());
    RunFor(0.2f);
    EXPECT_EQ(manager->CurrentTooltip(), nullptr);
}

// An overlay that only dims the screen around what it points at.
class DimmingWindow : public lumi::WindowController {
public:
    // This answer is what sets the window apart from the empty ones, which do hide the windows
    // below them.
    bool HidesWhatIsBelow() const override { return false; }
};

// A board window with an element on it, and windows that may open over it.
TEST_F(TooltipManagerTest, ABubbleShowsOnlyWhileItsElementIsNotUnderAnotherWindow) {
    lumi::WindowTemplates::Register("Board", lumi::WindowTemplates::EmptyWindow);
    lumi::WindowTemplates::Register("Home", lumi::WindowTemplates::EmptyWindow);
    lumi::WindowTemplates::Register("Spotlight", [](Object& parent) {
        Object* root = parent.CreateChild("Spotlight");
        // The overlay fills its parent and so does lie over the card, which leaves its answer
        // about hiding as the reason the bubble may show.
        root->Rect().Stretch();
        root->AddComponent<DimmingWindow>();
        return root;
    });
    auto* frame = canvas->CreateChild("Windows")->AddComponent<lumi::WindowFrame>(
        lumi::WindowFrameSettings{{"Board", "Home", "Spotlight"}});
    frame->Open("Board");
    // The card is a child of the board window, so whether it can be seen depends on the windows
    // opened above that one.
    Object* card = lumi::uitest::MakeImage(&frame->Get("Board")->GetObject(), "Card", {300, 300, 80, 80});
    RunFor(0.1f);

    // Opened over the card while its bubble is on screen: the bubble goes.
    TooltipManager::ShowTooltip("سلام", card);
    RunFor(1);
    ASSERT_TRUE(manager->IsShowing());
    frame->Open("Home");
    // The covering window is noticed in the next step, not inside Open.
    scene.Step(kFrame);
    EXPECT_FALSE(manager->IsShowing());

    // Asked for while the window is over the card: none comes.
    RunFor(1);
    TooltipManager::ShowTooltip("سلام", card);
    RunFor(1);
    EXPECT_EQ(Bubble(), nullptr);

    // A window that only dims leaves the card on screen.
    frame->Close("Home");
    frame->Open("Spotlight");
    RunFor(1);
    TooltipManager::ShowTooltip("سلام", card);
    RunFor(1);
    EXPECT_TRUE(manager->IsShowing());
}

TEST_F(TooltipManagerTest, ATemplateWithoutItsComponentShowsNothingAndSaysSo) {
    // This template makes an object without the TooltipUI component that the manager needs.
    manager->tooltipTemplate = [](Object& parent) { return parent.CreateChild("Plain"); };
    lumi::LogCapture log;
    TooltipManager::ShowTooltip("سلام", Target({300, 300, 80, 80}));
    RunFor(0.6f);
    EXPECT_TRUE(log.Contains(lumi::LogLevel::Error, "TooltipUI"));
    EXPECT_EQ(manager->CurrentTooltip(), nullptr);
    // The object made from the template must not stay behind on the canvas.
    EXPECT_EQ(canvas->Find("Plain"), nullptr);
}

TEST_F(TooltipManagerTest, AnElementOutsideAnyCanvasGetsNoBubble) {
    // Created directly in the scene, the element has no canvas above it to hold a bubble.
    TooltipManager::ShowTooltip("سلام", scene.CreateObject("Loose"));
    RunFor(0.6f);
    EXPECT_EQ(manager->CurrentTooltip(), nullptr);
}

// ---- Customers

TEST_F(TooltipManagerTest, ACustomerIsHeardAtMostOncePerCooldown) {
    Object* card = Target({300, 300, 80, 80});
    manager->ShowCustomerDialogue("یک", card, "", "baker", 0);
    RunFor(0.3f);
    manager->ShowCustomerDialogue("دو", card, "", "baker", 0);
    manager->ShowCustomerDialogue("سه", card, "", "florist", 0);
    // The baker's second line comes 0.3 s after the first and is dropped, while the florist has a
    // cooldown of her own: 1 + 0 + 1 requests.
    EXPECT_EQ(showRequests, 2);
    RunFor(0.25f);
    // At 0.55 s the baker is heard again, so the cooldown ends between 0.3 and 0.55 s, and the
    // dropped line did not start it anew.
    manager->ShowCustomerDialogue("چهار", card, "", "baker", 0);
    EXPECT_EQ(showRequests, 3);
}

TEST_F(TooltipManagerTest, ACustomersSpeechIsHiddenAfterItsDuration) {
    // With a delay of 0 the bubble doesn't hide itself, so the hide seen below comes from the
    // customer's duration.
    manager->disappearDelay = 0;
    manager->ShowCustomerDialogue("سلام", Target({300, 300, 80, 80}), "", "baker", 2);
    RunFor(1.9f);
    EXPECT_TRUE(manager->IsShowing());
    // The 2 seconds count from the request, not from the bubble's appearance: it still shows at
    // 1.9 s and is hidden by 2.1 s.
    RunFor(0.2f);
    EXPECT_EQ(hideRequests, 1);
    EXPECT_FALSE(manager->IsShowing());
}

TEST_F(TooltipManagerTest, ACustomersScheduledHideLeavesANewerTooltipAlone) {
    manager->disappearDelay = 0;
    Object* card = Target({300, 300, 80, 80});
    manager->ShowCustomerDialogue("سلام", card, "", "baker", 2);
    RunFor(1.8f);
    // Waiting to appear when the customer's hide comes due at 2 s.
    TooltipManager::ShowTooltip("تازه", Target({100, 900, 80, 80}));
    // The newer request was made at 1.8 s and its bubble comes at about 2.3 s. At 2.4 s the
    // customer's hide has come due without being sent; sending it would have stopped the waiting
    // bubble.
    RunFor(0.6f);
    EXPECT_EQ(hideRequests, 0);
    EXPECT_EQ(BubbleText(), "تازه");
    EXPECT_TRUE(manager->IsShowing());
}

// ---- Triggers

TEST_F(TooltipManagerTest, ATappedTriggerAsksForItsTooltip) {
    Object* element = Target({300, 300, 80, 80});
    auto* trigger = element->AddComponent<TooltipTrigger>();
    trigger->tooltipText = "راهنما";
    trigger->tooltipIcon = "emoji:🪙";
    // The tap hits the middle of the element, and the trigger passes on both its text and its
    // icon.
    lumi::uitest::Tap(scene, {340, 340});
    RunFor(0.6f);
    EXPECT_EQ(BubbleText(), "راهنما");
    EXPECT_EQ(Bubble()->tooltipIcon->Sprite(), "emoji:🪙");
}

TEST_F(TooltipManagerTest, ATriggerWithoutTextDoesNothingOnTap) {
    Object* element = Target({300, 300, 80, 80});
    element->AddComponent<TooltipTrigger>()->tooltipText = "";
    lumi::uitest::Tap(scene, {340, 340});
    // Counting requests shows that the trigger itself stays silent, so the manager is never asked.
    EXPECT_EQ(showRequests, 0);
}

TEST_F(TooltipManagerTest, ADisabledTriggerAsksForTheTooltipToHide) {
    auto* trigger = Target({300, 300, 80, 80})->AddComponent<TooltipTrigger>();
    // The hide request goes out at once, without a step and even though no tooltip was shown.
    trigger->SetEnabled(false);
    EXPECT_EQ(hideRequests, 1);
}

}  // namespace
