/*
 * Covers how a coin reward is split over flying icons and how an order is completed.
 * TryCompleteOrder checks the board, takes a static lock, removes the items, pays and marks the
 * order at once, and then lets the coins fly; the callback and the release of the lock come after
 * the flight. The tests step the scene by a known time to look at the sequence before, during and
 * after the flight. Since the lock is shared by all completions, the fixture opens it again after
 * each test.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/core/Log.h"
#include "game/orders/OrderCompletion.h"
#include "game/orders/OrderCompletionLock.h"
#include "game/orders/OrderDatabase.h"
#include "game/orders/OrderScriptSteps.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/orders/rewards/RewardTemplates.h"
#include "tests/game/orders/OrderSideFixture.h"
#include "tests/game/support/ScriptPlay.h"

namespace {

using lumi::LogCapture;
using lumi::LogLevel;
using order_test::OrderJson;

// A reward, the largest number of icons it may be spread over, and the coins each icon should
// carry.
struct ShareCase {
    const char* name;
    int reward;
    int maxIcons;
    std::vector<int> shares;
};

class CoinShareTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(CoinShareTest, SharesAddUpToTheRewardExactly) {
    const std::vector<int> shares = OrderCompletion::CoinShares(GetParam().reward, GetParam().maxIcons);
    EXPECT_EQ(shares, GetParam().shares);
    // An empty result has a sum of 0, while the reward behind it may be -4 or 7, so the sum is
    // checked only when there are shares.
    if (!shares.empty())
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), GetParam().reward);
}

// Each icon carries the whole-number quotient and the last one adds the remainder: 31 over 15
// icons is 14 times 2 plus 3. With fewer coins than icons, 3 coins use 3 icons and not 15.
INSTANTIATE_TEST_SUITE_P(
    Rewards, CoinShareTest,
    ::testing::Values(ShareCase{"nothing", 0, 15, {}}, ShareCase{"aDebt", -4, 15, {}},
                      ShareCase{"noIcons", 7, 0, {}}, ShareCase{"fewerCoinsThanIcons", 3, 15, {1, 1, 1}},
                      ShareCase{"theLastTakesTheRest", 7, 3, {2, 2, 3}},
                      ShareCase{"manyCoins", 31, 15, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// The order side with the reward manager, the coin counter and the completion sequence; two
// level-1 orders asking for one a_1 each.
class OrderCompletionTest : public order_test::OrderSideFixture {
protected:
    OrderCompletionTest() {
        lumi::Object* counter = canvas->CreateChild("Coin");
        counter->Rect().Place({0, 1}, {100, -60}, {60, 60});
        // The coins look up their destination by this key, so the counter is registered before any
        // order can be completed.
        UITargetRegistry::Instance()->RegisterTarget("Coin", counter);
        rewards = scene.CreateObject("RewardManager")->AddComponent<RewardManager>();
        rewards->_rewardAnimatorPrefab = &RewardTemplates::FlyIcon;
        completion = orders->GetObject().AddComponent<OrderCompletion>();
        completion->orderManager = orders;
        // The last number of each order is its pay: 7, 4 and 4 coins. The third order asks for a
        // b_1, so it can be filled independently of the other two.
        StartAt(1, {OrderJson("first", "baker", 1, "a_1", 1, 7), OrderJson("second", "baker", 1, "a_1", 1, 4),
                    OrderJson("third", "baker", 1, "b_1", 1, 4)});
    }
    // A test may end while a sequence is still running, and a lock left closed would refuse the
    // orders of the next test.
    ~OrderCompletionTest() override { OrderCompletionLock::SetCompleting(false); }

    std::shared_ptr<Order> Active(const std::string& id) const { return orders->FindActiveOrder(id); }

    RewardManager* rewards = nullptr;
    OrderCompletion* completion = nullptr;
};

TEST_F(OrderCompletionTest, TheItemsTheCoinsAndTheOrderGoTogetherAndTheSequenceEndsAfterTheCoins) {
    Spawn(a1, {0, 0});
    std::vector<bool> finished;
    // The callback collects its results in a list, so the comparison at the end also proves that
    // it ran exactly once.
    ASSERT_TRUE(completion->TryCompleteOrder(Active("first"), {360, 1000},
                                             [&](bool done) { finished.push_back(done); }));
    EXPECT_TRUE(OrderCompletionLock::IsAnyOrderCompleting());
    EXPECT_TRUE(manager->GetAllItems().empty()) << "the items leave at once";
    // Checked before any step of the scene: pay and completion do not wait for the animation.
    EXPECT_EQ(PlayerProgress::Coins(), 7);
    EXPECT_TRUE(OrderDatabase::GetOrderById("first")->isCompleted);
    StepSeconds(1);
    EXPECT_TRUE(finished.empty()) << "the coins are still flying";
    StepSeconds(2.5f);
    // Still 7 after 3.5 seconds, so the landing coins do not pay a second time.
    EXPECT_EQ(PlayerProgress::Coins(), 7);
    EXPECT_TRUE(OrderDatabase::GetOrderById("first")->isCompleted);
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_FALSE(OrderCompletionLock::IsAnyOrderCompleting());
}

TEST_F(OrderCompletionTest, OneOrderCompletesAtATime) {
    Spawn(a1, {0, 0});
    // A second a_1 makes sure that the second order is refused for the lock and not for a missing
    // item.
    Spawn(a1, {1, 0});
    ASSERT_TRUE(completion->TryCompleteOrder(Active("first"), {360, 1000}));
    // A separate component on another object, to show that the lock holds across all of them and
    // not per component.
    auto* second = canvas->CreateChild("Card")->AddComponent<OrderCompletion>();
    LogCapture log;
    EXPECT_FALSE(second->TryCompleteOrder(Active("second"), {360, 1000}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Another order is already completing! Please wait."));
    // The first sequence is over after 3.5 seconds, and the same request then goes through.
    StepSeconds(3.5f);
    EXPECT_TRUE(second->TryCompleteOrder(Active("second"), {360, 1000}));
}

TEST_F(OrderCompletionTest, AnOrderTheBoardCannotFillDoesNotStart) {
    LogCapture log;
    EXPECT_FALSE(completion->TryCompleteOrder(Active("first"), {360, 1000}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot complete order first - validation failed!"));
    // A refused order must not leave the lock closed, or no later order could start.
    EXPECT_FALSE(OrderCompletionLock::IsAnyOrderCompleting());
}

TEST_F(OrderCompletionTest, ASequenceStoppedHalfwayReleasesTheLock) {
    Spawn(a1, {0, 0});
    ASSERT_TRUE(completion->TryCompleteOrder(Active("first"), {360, 1000}));
    // Half a second is in the middle of the flight; the first test finds the coins still flying
    // after a full second.
    StepSeconds(0.5f);
    lumi::Object::Destroy(&completion->GetObject());
    // The step lets the destruction take effect, and with it the release of the lock.
    Step();
    EXPECT_FALSE(OrderCompletionLock::IsAnyOrderCompleting());
}

TEST_F(OrderCompletionTest, WithoutARewardManagerTheOrderStillPays) {
    lumi::Object::Destroy(&rewards->GetObject());
    // The reward manager has to be really gone before the order starts, hence the step.
    Step();
    Spawn(b1, {0, 0});
    LogCapture log;
    ASSERT_TRUE(completion->TryCompleteOrder(Active("third"), {360, 1000}));
    StepSeconds(1);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "RewardManager not found! Completing order without animation."));
    EXPECT_EQ(PlayerProgress::Coins(), 4);
    EXPECT_TRUE(OrderDatabase::GetOrderById("third")->isCompleted);
}

TEST_F(OrderCompletionTest, TheStepCompletesAnActiveOrderByItsNumber) {
    OrderScriptSteps::Register();
    Spawn(a1, {0, 0});
    Spawn(b1, {1, 0});
    // The id is read from the list rather than assumed. Both an a_1 and a b_1 are on the board, so
    // whichever order comes first can be filled.
    const std::string first = orders->GetActiveOrders().front()->orderId;
    LogCapture log;
    // The numbers count from 1, so 4 is past the three active orders. That line is reported and
    // the script goes on; the wait leaves time for the sequence to finish.
    ASSERT_TRUE(script_test::PlayScript(scene, "complete-order 4\ncomplete-order 1\nwait 3.5",
                                        board_test::kFrame, [this] { Step(); }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no active order 4 (there are 3)"));
    EXPECT_TRUE(log.Contains("[Script] Completing order " + first));
    EXPECT_TRUE(OrderDatabase::GetOrderById(first)->isCompleted);
}

}  // namespace
