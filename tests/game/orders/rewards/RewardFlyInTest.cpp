/*
 * Follows rewards from icons that appear on the canvas to their landing on a counter. Showing a
 * list returns a batch, starting that batch pays it in full, and the shown balance then catches up
 * as the icons arrive. The tests start flights early, late, twice or with icons destroyed under
 * way, and check that payment and callback still happen once. Stars take a route of their own
 * through the season pass button, and the last tests look at a single icon's label, path and
 * arrival pulse.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBase.h"
#include "game/board/GameSignals.h"
#include "game/orders/rewards/PopupRewardTarget.h"
#include "game/orders/rewards/RewardAnimator.h"
#include "game/orders/rewards/ShownBalances.h"
#include "tests/game/orders/rewards/RewardFixture.h"

namespace {

using lumi::LogCapture;
using lumi::LogLevel;
using lumi::Vec2;

class RewardFlyInTest : public reward_test::RewardFixture {
protected:
    // Spawns the rewards and, once they have appeared, flies them; counts both callbacks.
    void ShowThenFly(RewardManager::Rewards list, std::vector<Vec2> positions = {{360, 640}}) {
        // The callback reads the batch member, so it has to run after this call has returned and
        // the assignment is done. It does, because the icons need time to appear.
        batch = rewards->ShowRewardsBeforeContinue(std::move(list), std::move(positions), canvas, [this] {
            ++spawned;
            flyStart = lumi::Time::GameTime();
            rewards->StartRewardAnimations(batch, [this] { ++landed; });
        });
    }
    std::vector<RewardAnimator*> Icons() const { return scene.FindAll<RewardAnimator>(true); }
    static int ShownCoins() { return ShownBalances::Shown(RewardData::RewardType::Coins, PlayerProgress::Coins()); }

    RewardManager::RewardBatch batch = 0;
    int spawned = 0;
    int landed = 0;
    double flyStart = -1;
};

// The fly-out pays the whole batch at once (saved); the counter catches up icon by icon.
TEST_F(RewardFlyInTest, TheFlyOutPaysAtOnceAndTheCounterCatchesUpAsEachIconLands) {
    std::vector<std::pair<double, int>> shown;  // seconds after the fly-out started, coins shown
    // The time is taken relative to flyStart, which the spawn callback sets, so the checks do not
    // depend on how long the icons took to appear.
    lumi::Signals::Get<ShownBalances::ChangedSignal>().AddListener(
        this, [&](RewardData::RewardType) { shown.emplace_back(lumi::Time::GameTime() - flyStart, ShownCoins()); });
    ShowThenFly({Coins(5), Coins(5), Coins(5)});
    StepSeconds(0.6f);
    EXPECT_EQ(PlayerProgress::Coins(), 0) << "nothing is paid while the icons appear";
    StepSeconds(0.15f);  // 3 x 0.07 + 0.5 s: all have appeared and the fly-out started
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(PlayerProgress::Coins(), 15);
    // The stored 15 coins are all still on their way, so the counter shows 15 - 15 = 0.
    EXPECT_EQ(ShownCoins(), 0);
    EXPECT_TRUE(shown.empty());
    StepSeconds(1.5f);
    ASSERT_EQ(shown.size(), 3u);
    // The first icon lands 0.9 s after the start and the others follow 0.1 s apart, so the counter
    // reads 5 at 0.9 s, 10 at 1.0 s and 15 at 1.1 s.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(shown[i].first, 0.9 + 0.1 * i, 0.04) << "icon " << i;
        EXPECT_EQ(shown[i].second, 5 * (i + 1)) << "icon " << i;
    }
    EXPECT_EQ(landed, 1);
    // One more second shows that the landing callback is not repeated.
    StepSeconds(1);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(PlayerProgress::Coins(), 15);
    EXPECT_TRUE(Icons().empty()) << "every icon destroyed itself on arrival";
}

TEST_F(RewardFlyInTest, NothingWaitingCallsBackAtOnce) {
    int called = 0;
    // Neither 0 nor 42 was handed out by a show call here, and both count as nothing waiting. The
    // callbacks must run inside the call, as no frame is stepped.
    rewards->StartRewardAnimations(0, [&] { ++called; });
    rewards->StartRewardAnimations(42, [&] { ++called; });
    EXPECT_EQ(called, 2);
}

TEST_F(RewardFlyInTest, ExtraIconsAppearAtTheFirstPosition) {
    rewards->ShowRewardsBeforeContinue({Coins(1), Coins(1), Coins(1)}, {{100, 300}, {200, 300}}, canvas, {});
    // Icons appear 0.07 s apart, so all three are out by 0.3 s. With two positions for three
    // rewards, the third falls back on the first position rather than wrapping or reading past the
    // end.
    StepSeconds(0.3f);
    const std::vector<RewardAnimator*> icons = Icons();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->Rect().Position(), Vec2(100, 300));
    EXPECT_EQ(icons[1]->Rect().Position(), Vec2(200, 300));
    EXPECT_EQ(icons[2]->Rect().Position(), Vec2(100, 300));
}

// A level-up's icons waiting for its continue are never taken by an order's coins.
TEST_F(RewardFlyInTest, AFlyOutTakesOnlyItsOwnBatch) {
    const RewardManager::RewardBatch waiting = rewards->ShowRewardsBeforeContinue({Coins(2)}, {{100, 300}}, canvas, {});
    const RewardManager::RewardBatch order = rewards->ShowRewardsBeforeContinue({Coins(3)}, {{200, 300}}, canvas, {});
    // A batch of one is ready after 0.07 + 0.5 = 0.57 s, so both batches are waiting before either
    // is started.
    StepSeconds(0.7f);
    int first = 0, second = 0;
    rewards->StartRewardAnimations(order, [&] { ++second; });
    StepSeconds(1.5f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(PlayerProgress::Coins(), 3);
    EXPECT_EQ(rewards->WaitingRewardCount(), 1) << "the other batch still waits";
    rewards->StartRewardAnimations(waiting, [&] { ++first; });
    // The first call has already taken the batch, so this one finds nothing and calls back
    // immediately, while the first callback comes when the icon lands.
    rewards->StartRewardAnimations(waiting, [&] { ++first; });
    StepSeconds(1.5f);
    EXPECT_EQ(first, 2) << "a second start of a flown batch calls back at once";
    EXPECT_EQ(PlayerProgress::Coins(), 5) << "and pays nothing twice";
}

// Continue pressed before the last icon appeared: every icon flies once it is there.
TEST_F(RewardFlyInTest, AFlightAskedForWhileItsBatchStillSpawnsWaitsForItsLastIcon) {
    const RewardManager::RewardBatch started =
        rewards->ShowRewardsBeforeContinue({Coins(1), Coins(1), Coins(1), Coins(1)}, {{100, 300}}, canvas, {});
    // Four icons at 0.07 s apart are not all out after 0.1 s, so the request arrives in the middle
    // of spawning and must be kept until the batch is complete.
    StepSeconds(0.1f);
    int flown = 0;
    rewards->StartRewardAnimations(started, [&] { ++flown; });
    EXPECT_EQ(PlayerProgress::Coins(), 4) << "paid when asked";
    StepSeconds(3);
    EXPECT_EQ(flown, 1);
    EXPECT_EQ(rewards->WaitingRewardCount(), 0);
    EXPECT_TRUE(Icons().empty());
    EXPECT_EQ(ShownCoins(), 4);
}

TEST_F(RewardFlyInTest, IconsDestroyedInFlightAreStillPaidAndTheCounterShowsThem) {
    ShowThenFly({Coins(5), Coins(5)});
    // The flight starts at 2 x 0.07 + 0.5 = 0.64 s, the second icon leaves at 0.74 s and the first
    // would land at 1.54 s.
    StepSeconds(0.97f);  // both in flight
    for (RewardAnimator* icon : Icons())
        lumi::Object::Destroy(&icon->GetObject());
    StepSeconds(2);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(PlayerProgress::Coins(), 10);
    EXPECT_EQ(ShownCoins(), 10);
}

TEST_F(RewardFlyInTest, ARewardWithoutATargetIsPaidWithItsBatchAndASpendNever) {
    std::shared_ptr<RewardData> untargeted = Reward(RewardData::RewardType::Gems, 4);
    std::shared_ptr<RewardData> spend = Coins(9);
    spend->isSpend = true;
    // The gems have no counter to fly to, yet they are paid with the batch: 30 + 4 = 34. The
    // reward marked as a spend adds no coins, and the batch still finishes once.
    ShowThenFly({untargeted, spend});
    StepSeconds(0.7f);
    EXPECT_EQ(PlayerProgress::Gems(), 34) << "paid when the batch started flying";
    StepSeconds(2);
    EXPECT_EQ(PlayerProgress::Coins(), 0);
    EXPECT_EQ(landed, 1);
}

TEST_F(RewardFlyInTest, AnAnimatedTemplateWithoutItsAnimatorGetsOneAndFlies) {
    // This template makes an object with a CanvasGroup but no RewardAnimator, so the manager has
    // to add one before the icon can fly.
    rewards->animatedTemplates["Sparkle"] = [](lumi::Object& parent) {
        lumi::Object* object = parent.CreateChild("Sparkle");
        object->AddComponent<lumi::CanvasGroup>();
        return object;
    };
    // The look names its template by key, so this text must match the key used in
    // animatedTemplates.
    coinLook.animatedPrefab = "Sparkle";
    LogCapture log;
    ShowThenFly({Coins(7)});
    StepSeconds(2);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning,
        "Custom reward prefab for Coins doesn't have RewardAnimator component. Adding default one."));
    EXPECT_EQ(PlayerProgress::Coins(), 7);
    EXPECT_EQ(landed, 1);
}

TEST_F(RewardFlyInTest, WithoutTheSeasonPassButtonStarsCallBackAtOnce) {
    int done = 0;
    LogCapture log;
    // The fixture registers no "SeasonPass" target, so there is nowhere to fly. The callback still
    // comes within the call, and whoever waits for it is not left hanging.
    rewards->ShowAndAnimateRewardsWithPopup({Reward(RewardData::RewardType::Star, 1)}, {{360, 640}}, canvas,
                                            [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SeasonPass target not found!"));
}

TEST_F(RewardFlyInTest, StarsFlyToTheSeasonPassButtonWhichSlidesOutAndBack) {
    PopupRewardTarget* button = RewardTemplates::SeasonPassButton(*canvas);
    button->GetObject().SetActive(true);
    targets->RegisterTarget("SeasonPass", &button->GetObject());
    Step();
    int done = 0;
    rewards->ShowAndAnimateRewardsWithPopup(
        {Reward(RewardData::RewardType::Star, 1), Reward(RewardData::RewardType::Star, 1)}, {{360, 640}},
        canvas, [&] { ++done; });
    // The button is out before a frame has passed, so it is already on its way when the stars
    // start to fly.
    EXPECT_TRUE(button->IsPoppedUp());
    // Two stars give one callback. Both arrivals have been counted off by then, and the further
    // second leaves time for the wait and the slide back.
    StepSeconds(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(button->PendingRewards(), 0);
    StepSeconds(1);
    EXPECT_FALSE(button->IsPoppedUp());
}

TEST_F(RewardFlyInTest, AnIconShowsItsAmountFromTwoUp) {
    // An amount of 1 hides the label, while 2 shows "+2".
    for (auto [amount, shown] : {std::pair{1, false}, std::pair{2, true}}) {
        RewardAnimator* icon = rewards->CreateRewardAnimatorAtScreenPosition(Coins(amount), {0, 0}, canvas);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->_amountText->GetObject().ActiveSelf(), shown);
        if (shown)
            EXPECT_EQ(icon->_amountText->GetText(), "+2");
    }
}

TEST_F(RewardFlyInTest, TheFlightCurvesUpAndEndsExactlyOnItsTarget) {
    lumi::Object* goal = canvas->CreateChild("Goal");
    goal->Rect().Place({0, 0}, {200, 400}, {10, 10});
    // A Ref turns false once its object is destroyed, which is how the loop below notices the
    // landing; a raw pointer would dangle.
    const lumi::Ref<RewardAnimator> icon =
        rewards->CreateRewardAnimatorAtScreenPosition(Coins(1), {100, 400}, canvas);
    // With linear easing the icon covers its path evenly, so the place of the highest point can be
    // predicted.
    icon->_flyEase = lumi::Ease::Linear;
    Vec2 end;
    icon->AnimateToTarget(goal, [&] { end = icon->Rect().Position(); });
    float highest = 0, highestAt = 0;
    // Each position is compared with the start at (100, 400), and the loop ends when the icon
    // destroys itself on arrival.
    while (icon) {
        const Vec2 at = icon->Rect().Position();
        if (at.y - 400 > highest) {
            highest = at.y - 400;
            highestAt = at.x - 100;
        }
        Step();
    }
    // Start and target are level and 100 apart; the arc peaks 87 above them, 54 across and so just
    // past the middle.
    EXPECT_NEAR(highest, 87, 2);
    EXPECT_NEAR(highestAt, 54, 3);
    EXPECT_EQ(end, Vec2(200, 400));
}

TEST_F(RewardFlyInTest, TheArrivalPulseAlwaysEndsAtUnitScale) {
    // Starting from 2 shows that the pulse settles on 1 instead of restoring the scale it found;
    // otherwise overlapping pulses could leave a counter enlarged.
    gem->Rect().SetLocalScale({2, 2});
    ShowThenFly({Reward(RewardData::RewardType::Gems, 1, gem)});
    StepSeconds(2.5f);
    EXPECT_EQ(gem->Rect().LocalScale(), Vec2(1, 1));
}

}  // namespace
