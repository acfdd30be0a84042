/*
 * Covers three kinds of reward motion: claim pops that rise near a point, icons that leave a
 * counter for a target, and a popup target that slides out while rewards head for it. A claim
 * changes the stored balance at once and the shown balance as its pops end; a spend leaves the
 * stored balance alone. The tests step the scene in fixed frames and compare balances, positions
 * and callbacks at chosen moments, so their figures depend on the animation timings.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/signal/Signal.h"
#include "engine/ui/TextBase.h"
#include "game/board/GameSignals.h"
#include "game/orders/rewards/ClaimRewardAnimator.h"
#include "game/orders/rewards/PopupRewardTarget.h"
#include "game/orders/rewards/RewardAnimator.h"
#include "game/orders/rewards/ShownBalances.h"
#include "tests/game/orders/rewards/RewardFixture.h"

namespace {

using lumi::Vec2;
using Type = RewardData::RewardType;

class RewardClaimTest : public reward_test::RewardFixture {
protected:
    std::vector<ClaimRewardAnimator*> Pops() const { return scene.FindAll<ClaimRewardAnimator>(true); }
    std::vector<RewardAnimator*> Icons() const { return scene.FindAll<RewardAnimator>(true); }
};

// A claim is paid when it is made; its counter catches up pop by pop as each one ends.
TEST_F(RewardClaimTest, AClaimPaysAtOnceAndTheCounterCatchesUpAsThePopsEnd) {
    std::vector<double> landed;
    const double start = lumi::Time::GameTime();
    // Registered before the claim, so a change notice sent by the payment itself would show up as
    // a fourth entry.
    lumi::Signals::Get<ShownBalances::ChangedSignal>().AddListener(
        this, [&](Type) { landed.push_back(lumi::Time::GameTime() - start); });
    int done = 0;
    int shownAtCallback = -1;
    rewards->ShowClaimRewards({Coins(1), Coins(2), Coins(3)}, Vec2{500, 600}, canvas, [&] {
        ++done;
        shownAtCallback = ShownBalances::Shown(Type::Coins, PlayerProgress::Coins());
    });
    EXPECT_EQ(PlayerProgress::Coins(), 6);
    EXPECT_EQ(ShownBalances::Shown(Type::Coins, 6), 0);
    StepSeconds(0.25f);
    std::vector<float> xs;
    for (ClaimRewardAnimator* pop : Pops())
        xs.push_back(pop->Rect().Position().x);
    ASSERT_EQ(xs.size(), 3u);
    // Centred on x = 500 the row would stand at 340, 500 and 660; it shifts left by 20 so that its
    // last pop is at 640.
    EXPECT_NEAR(xs[0], 320, 31);  // the row kept inside the screen; each drifts up to 30 sideways
    StepSeconds(2);
    ASSERT_EQ(landed.size(), 3u);
    // A pop lasts 1.5 s and they start 0.1 s apart, which gives 1.5, 1.6 and 1.7 s. The tolerance
    // is a little over two frames.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(landed[i], 1.5 + 0.1 * i, 0.04) << "pop " << i;
    EXPECT_EQ(done, 1);
    // 1 + 2 = 3: the third pop's coins are still held back when the callback runs.
    EXPECT_EQ(shownAtCallback, 3) << "the last pop shows its coins right after the callback";
    EXPECT_EQ(PlayerProgress::Coins(), 6);
    EXPECT_EQ(ShownBalances::Shown(Type::Coins, 6), 6);
    EXPECT_TRUE(Pops().empty());
}

// Far enough apart that each amount can be read, in order around the point; a row that would
// leave the screen moves in whole.
TEST_F(RewardClaimTest, ThePopsStandApartAroundThePointAndInsideTheScreen) {
    // Pops stand 160 apart and keep 80 from the edges of the 720 wide canvas. Around 360 the row
    // is 200, 360, 520. Around 60 it would start at -100, so it starts at 80. Around 700 it would
    // end at 860, so it ends at 640 and starts at 320.
    for (const auto& [at, first] : {std::pair{360.f, 200.f}, std::pair{60.f, 80.f}, std::pair{700.f, 320.f}}) {
        SCOPED_TRACE(at);
        rewards->ShowClaimRewards({Coins(1), Coins(1), Coins(1)}, Vec2{at, 600}, canvas, {});
        std::vector<float> xs;
        for (int i = 0; i < 3; ++i) {
            // The newest pop is read before a frame can move it, so the positions can be compared
            // exactly. After 0.1 s the next one has appeared.
            xs.push_back(Pops().back()->Rect().Position().x);
            StepSeconds(0.1f);
        }
        EXPECT_EQ(xs, (std::vector<float>{first, first + 160, first + 320}));
        StepSeconds(3);
    }
}

TEST_F(RewardClaimTest, AnEmptyClaimCallsBackAtOnce) {
    int done = 0;
    rewards->ShowClaimRewards({}, Vec2{500, 600}, canvas, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(RewardClaimTest, ASingleClaimShowsItsAmountPaidAtOnceAndCountedWhenItHasFaded) {
    lumi::Object* button = canvas->CreateChild("Button");
    button->Rect().Place({0, 0}, {300, 300}, {80, 40});
    rewards->ShowSingleClaimReward(Reward(Type::Gems, 10), *button, canvas, {});
    ASSERT_EQ(Pops().size(), 1u);
    EXPECT_EQ(Pops()[0]->_amountText->GetText(), "+10");
    EXPECT_EQ(Pops()[0]->Rect().Position(), Vec2(300, 300));
    EXPECT_EQ(PlayerProgress::Gems(), 40);
    // The stored balance is already 30 + 10 = 40, while the shown one stays at 30 until the pop
    // ends, between 1.4 and 1.6 s.
    StepSeconds(1.4f);
    EXPECT_EQ(ShownBalances::Shown(Type::Gems, 40), 30);
    StepSeconds(0.2f);
    EXPECT_EQ(ShownBalances::Shown(Type::Gems, 40), 40);
}

TEST_F(RewardClaimTest, APopWithoutDriftRisesStraightUp) {
    ClaimRewardAnimator* pop = rewards->CreateClaimRewardAtPosition(Coins(1), {200, 200}, canvas);
    // Creating a pop does not start it, so the drift can be switched off before
    // StartClaimAnimation.
    pop->_randomizeDirection = false;
    EXPECT_FALSE(pop->_amountText->GetObject().ActiveSelf()) << "an amount of 1 is not shown";
    Vec2 end;
    // The end position is copied in the callback because a pop removes itself when it is done.
    pop->StartClaimAnimation([&] { end = pop->Rect().Position(); });
    StepSeconds(2);
    EXPECT_EQ(end, Vec2(200, 300));
}

TEST_F(RewardClaimTest, APopDestroyedBeforeItsEndKeepsItsPaymentAndTheClaimEnds) {
    int done = 0;
    rewards->ShowClaimRewards({Coins(4), Coins(4)}, Vec2{500, 600}, canvas, [&] { ++done; });
    StepSeconds(0.5f);
    // At 0.5 s both pops are out and neither has reached its 1.5 s end. Cancelling must release
    // the amounts held back from the counter and still finish the claim once.
    rewards->CancelAllClaimRewards();
    StepSeconds(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(PlayerProgress::Coins(), 8);
    EXPECT_EQ(ShownBalances::Shown(Type::Coins, 8), 8) << "the counter no longer waits for them";
}

struct SpendCase {
    const char* name;
    Type currency;
    int amount;
    size_t icons;
};

class SpendTest : public RewardClaimTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(SpendTest, IconsLeaveTheCounterForTheTargetAndCreditNothing) {
    lumi::Object* shop = canvas->CreateChild("ShopItem");
    shop->Rect().Place({0, 0}, {360, 300}, {100, 100});
    int done = 0;
    rewards->ShowSpendAnimation(GetParam().currency, GetParam().amount, shop, canvas, [&] { ++done; });
    // At 0.6 s the icons still stand around the counter they start from, within the spread radius
    // of 25; the extra 0.01 allows for rounding.
    StepSeconds(0.6f);
    const std::vector<RewardAnimator*> icons = Icons();
    ASSERT_EQ(icons.size(), GetParam().icons);
    const lumi::Object* counter = GetParam().currency == Type::Gems ? gem : coin;
    for (RewardAnimator* icon : icons) {
        EXPECT_LE(Vec2::Distance(icon->Rect().Position(), counter->Rect().Position()), 25.01f);
        EXPECT_FLOAT_EQ(icon->GetTargetScale().x, 0.5f);
    }
    StepSeconds(3);
    EXPECT_EQ(done, 1);
    // These are the balances of a reset player: showing a spend does not deduct the amount either.
    EXPECT_EQ(PlayerProgress::Coins(), 0);
    EXPECT_EQ(PlayerProgress::Gems(), 30);
    EXPECT_EQ(rewards->WaitingRewardCount(), 0) << "spend icons never join the shared list";
}

// The icon count follows the amount, with a floor of 1 and a cap of 8: 2 gives 2, 0 gives 1 and
// 100 gives 8.
INSTANTIATE_TEST_SUITE_P(Spends, SpendTest,
                         ::testing::Values(SpendCase{"threeCoins", Type::Coins, 3, 3},
                                           SpendCase{"nothingShowsOne", Type::Coins, 0, 1},
                                           SpendCase{"aHundredShowsEight", Type::Coins, 100, 8},
                                           SpendCase{"gemsStartAtTheGemCounter", Type::Gems, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RewardSpreadTest, SpendIconsSpreadOnACircle) {
    // Index 1 of 4 is a quarter turn at radius 25, so (0, 25), with a tolerance for the
    // trigonometry. Index 0 has angle zero and gives exactly (25, 0).
    const Vec2 quarter = RewardManager::GetSpreadOffset(1, 4);
    EXPECT_NEAR(quarter.x, 0, 1e-4);
    EXPECT_NEAR(quarter.y, 25, 1e-4);
    EXPECT_EQ(RewardManager::GetSpreadOffset(0, 1), Vec2(25, 0));
}

class PopupTargetTest : public reward_test::RewardFixture {
protected:
    PopupTargetTest() {
        popup = RewardTemplates::SeasonPassButton(*canvas);
        popup->GetObject().SetActive(true);
        Step();
    }
    PopupRewardTarget* popup = nullptr;
};

TEST_F(PopupTargetTest, ItStaysOutUntilTheLastRewardArrivedAndALittleLonger) {
    const Vec2 rest = popup->Rect().Position();
    popup->NotifyRewardIncoming();
    popup->NotifyRewardIncoming();
    StepSeconds(0.5f);
    EXPECT_NE(popup->Rect().Position(), rest);
    popup->NotifyRewardArrived();
    StepSeconds(1);
    EXPECT_TRUE(popup->IsPoppedUp());
    popup->NotifyRewardArrived();
    StepSeconds(0.5f);
    popup->NotifyRewardIncoming();  // a third, within the wait
    // The wait begun by the second arrival would have run out during this second; the new
    // announcement must have called it off.
    StepSeconds(1);
    EXPECT_TRUE(popup->IsPoppedUp());
    popup->NotifyRewardArrived();
    // After the final arrival the button is still out at 0.75 s and back on its exact resting
    // place by 1.25 s.
    StepSeconds(0.75f);
    EXPECT_TRUE(popup->IsPoppedUp());
    StepSeconds(0.5f);
    EXPECT_FALSE(popup->IsPoppedUp());
    EXPECT_EQ(popup->Rect().Position(), rest);
}

TEST_F(PopupTargetTest, AnArrivalWithNothingPendingStillSchedulesTheSlideBack) {
    popup->PopUp();
    popup->NotifyRewardArrived();
    // The count stops at zero; at -1, the next announced reward would look like none.
    EXPECT_EQ(popup->PendingRewards(), 0);
    StepSeconds(1);
    EXPECT_FALSE(popup->IsPoppedUp());
}

}  // namespace
