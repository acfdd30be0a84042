/*
 * Checks how the order manager picks, completes and replaces orders, and what each completion
 * pays. Most cases go through StartAt, which ships the orders, starts the store, sets the player's
 * level and only then initialises the manager, since the first draw depends on that level. The
 * tests then complete orders through the manager and compare its active list with the store, the
 * player's progress, the signals and the log. Two cases do these steps by hand because they must
 * mark orders as completed between loading the store and initialising the manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/signal/Signal.h"
#include "game/board/GameSignals.h"
#include "game/orders/OrderDatabase.h"
#include "tests/game/orders/OrderSideFixture.h"

namespace {

using lumi::LogCapture;
using lumi::LogLevel;
using lumi::Signals;
using order_test::OrderJson;

// n orders of a level, ids "L<level>_<i>", each asking for one a_1.
std::vector<std::string> Level(int level, int n) {
    std::vector<std::string> orders;
    for (int i = 1; i <= n; ++i)
        orders.push_back(
            OrderJson("L" + std::to_string(level) + "_" + std::to_string(i), "baker", level, "a_1"));
    return orders;
}

// Joins Level() for pairs of {level, count}: {{1, 2}, {3, 1}} gives L1_1, L1_2, L3_1.
std::vector<std::string> Levels(std::initializer_list<std::pair<int, int>> counts) {
    std::vector<std::string> orders;
    for (auto [level, n] : counts) {
        std::vector<std::string> more = Level(level, n);
        orders.insert(orders.end(), more.begin(), more.end());
    }
    return orders;
}

// True for an empty list too, so it says nothing about how many orders there are.
bool AllOfLevel(const std::vector<std::shared_ptr<Order>>& orders, int level) {
    return std::all_of(orders.begin(), orders.end(),
                       [level](const auto& o) { return o->unlockLevel == level; });
}

class OrderManagerTest : public order_test::OrderSideFixture {
protected:
    // The ASSERT leaves only this helper; the calling test runs on after a failure.
    void Complete(const std::string& id) { ASSERT_TRUE(orders->CompleteOrderStateOnly(id)); }
    // Needs at least one active order, as front() of an empty list is undefined.
    void CompleteFirst() { Complete(orders->GetActiveOrders().front()->orderId); }
};

TEST_F(OrderManagerTest, InitializeDrawsThreeOrdersOfTheHighestOpenLevelAndRegistersItself) {
    StartAt(3, Levels({{1, 2}, {2, 2}, {3, 4}}));
    EXPECT_EQ(orders->GetActiveOrders().size(), 3u);
    EXPECT_TRUE(AllOfLevel(orders->GetActiveOrders(), 3));
    EXPECT_EQ(UITargetRegistry::Instance()->GetTarget("OrderManager"), &orders->GetObject());
    // Three active orders asking for one a_1 each make 3; the fourth order of the level is not
    // drawn and must not count.
    EXPECT_EQ(counts->GetOrderRequirement("a_1"), 3) << "the requirements follow the draw";
}

TEST_F(OrderManagerTest, LowerLevelsServeOnlyOnceTheHigherOnesAreDone) {
    StartAt(3, Levels({{1, 2}, {2, 2}, {3, 1}}));
    EXPECT_EQ(ActiveIds(), std::vector<std::string>{"L3_1"}) << "the open level-2 orders wait";
    // Marked in the store directly, past the manager. If the second Initialize drew again, it
    // would now find level 3 finished and show level-2 orders.
    OrderDatabase::MarkOrderAsCompleted("L3_1");
    orders->Initialize();  // a second call changes nothing
    EXPECT_EQ(ActiveIds(), std::vector<std::string>{"L3_1"});
}

TEST_F(OrderManagerTest, CompletionsEmptyTheLevelAndThenFallBackToTheNextLowerOne) {
    StartAt(3, Levels({{2, 2}, {3, 5}}));
    std::vector<size_t> sizes;
    for (int i = 0; i < 4; ++i) {
        CompleteFirst();
        sizes.push_back(orders->GetActiveOrders().size());
    }
    // Five orders, three of them shown: after the first completion 4 are left and after the second
    // 3, so the list stays full. Then 2 and 1 are left with nothing to refill from.
    EXPECT_EQ(sizes, (std::vector<size_t>{3, 3, 2, 1}));
    CompleteFirst();
    // One completion draws one replacement, so the fall back to level 2 shows a single order
    // although two are open there.
    ASSERT_EQ(orders->GetActiveOrders().size(), 1u);
    EXPECT_TRUE(AllOfLevel(orders->GetActiveOrders(), 2));
}

TEST_F(OrderManagerTest, AtLevelOneTheLastCompletionReopensTheLevel) {
    StartAt(1, Level(1, 3));
    CompleteFirst();
    CompleteFirst();
    LogCapture log;
    // There is no level below 1 to fall back to, so the level itself is reopened. Again only one
    // replacement is drawn, not three.
    CompleteFirst();
    EXPECT_TRUE(log.Contains("All orders for level 1 completed. Resetting..."));
    EXPECT_EQ(orders->GetActiveOrders().size(), 1u);
}

TEST_F(OrderManagerTest, AFullyCompletedOwnLevelIsReopenedForEndlessPlay) {
    files.Ship("Orders", order_test::FileJson(Level(2, 4)));
    files.Start();
    // All four are marked before the manager is initialised, so it meets a finished level at its
    // first draw. That path fills all three places, unlike the reset after a completion, which
    // adds one order.
    for (const std::string& id : OrderDatabase::GetOrderIdsForLevel(2))
        OrderDatabase::MarkOrderAsCompleted(id);
    PlayerProgress::SetLevel(2);
    LogCapture log;
    orders->Initialize();
    EXPECT_TRUE(log.Contains("All 4 orders for level 2 are completed. Resetting for endless mode..."));
    EXPECT_EQ(orders->GetActiveOrders().size(), 3u);
}

TEST_F(OrderManagerTest, ALevelWithoutOrdersBorrowsThePreviousOne) {
    // Level 4 has no orders at all, so both orders of level 3 are shown, one fewer than the usual
    // three.
    StartAt(4, Level(3, 2));
    EXPECT_EQ(orders->GetActiveOrders().size(), 2u);
    EXPECT_TRUE(AllOfLevel(orders->GetActiveOrders(), 3));
}

TEST_F(OrderManagerTest, AnUnknownOrderIsNotCompleted) {
    StartAt(1, Level(1, 2));
    LogCapture log;
    EXPECT_FALSE(orders->CompleteOrderStateOnly("nope"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Order nope not found in active orders!"));
    // The one-step completion must refuse an unknown id as well, with a result and not a crash.
    EXPECT_FALSE(orders->TryCompleteOrder("nope"));
}

TEST_F(OrderManagerTest, CompletingTheStateWritesTheFileGrantsXPAndAnnouncesIt) {
    StartAt(1, Level(1, 4));
    std::vector<std::string> completed;
    Signals::Get<GameSignals::OrderCompletedSignal>().AddListener(
        this, [&](const std::shared_ptr<Order>& order) { completed.push_back(order->orderId); });
    // Copied before the completion, since afterwards another order stands at the front.
    const std::string id = orders->GetActiveOrders().front()->orderId;
    const int coins = PlayerProgress::Coins();
    Complete(id);
    EXPECT_EQ(completed, std::vector<std::string>{id});
    EXPECT_TRUE(OrderDatabase::GetOrderById(id)->isCompleted);
    // OrderJson writes no such key, so this text can only come from the store saving the
    // completion.
    EXPECT_NE(files.Copy("Orders").find("\"isCompleted\": true"), std::string::npos);
    // Level 1 has a base of 10, and a single item earns no size bonus.
    EXPECT_EQ(PlayerProgress::XP(), 10);
    EXPECT_EQ(PlayerProgress::Coins(), coins) << "the coins come with their icons";
    // Four orders were shipped and three shown, so exactly one was left to draw.
    EXPECT_EQ(orders->GetActiveOrders().size(), 3u) << "a replacement was drawn";
    EXPECT_TRUE(PlayerProgress::LoadCompletedOrders().contains(id));
    // The listener refers to a local of this test and must be gone before the test returns.
    Signals::Get<GameSignals::OrderCompletedSignal>().RemoveListener(this);
}

TEST_F(OrderManagerTest, TheOneStepCompletionTakesTheItemsFromTheBoard) {
    StartAt(1, Level(1, 2));
    Spawn(a1, {0, 0});
    // With only two orders in the level both are active, so L1_1 can be named whatever the draw.
    EXPECT_TRUE(orders->TryCompleteOrder("L1_1"));
    EXPECT_TRUE(manager->GetAllItems().empty());
    EXPECT_TRUE(OrderDatabase::GetOrderById("L1_1")->isCompleted);
}

TEST_F(OrderManagerTest, TheBaseXPGrowsWithTheLevel) {
    // The values match 10 * 1.2^(level - 1) rounded to the nearest integer: level 5 is 20.736 and
    // gives 21, level 20 is 319.48 and gives 319. Cutting off the fraction would already fail at
    // level 5.
    const std::vector<int> expected{10, 12, 14, 17,  21,  25,  30,  36,  43,  52,
                                    62, 74, 89, 107, 128, 154, 185, 222, 266, 319};
    StartAt(1, {});
    std::vector<int> bases;
    for (int level = 1; level <= 20; ++level) {
        PlayerProgress::SetLevel(level);
        bases.push_back(orders->GetBaseXPPerOrderForCurrentLevel());
    }
    EXPECT_EQ(bases, expected);
}

// One row of the XP table. The name becomes part of the test's name, so it must be unique and made
// of letters and digits.
struct XPCase {
    const char* name;
    int level;
    std::vector<Order::OrderItem> rows;
    int xp;
};

// TEST_P needs a fixture that also carries the parameter, hence the second base.
class OrderXPTest : public OrderManagerTest, public ::testing::WithParamInterface<XPCase> {};

TEST_P(OrderXPTest, AnOrderPaysItsBaseAndASizeBonusUpToHalfOfIt) {
    StartAt(1, {});
    PlayerProgress::SetLevel(GetParam().level);
    Order order;
    // Only the rows are filled in; together with the player's level they must be enough to work
    // out the XP.
    order.requiredItems = GetParam().rows;
    EXPECT_EQ(orders->CalculateXPForOrder(order), GetParam().xp);
}

// The bonus stops at half the base, rounded down. Five items in two rows reach it at level 1 (10 +
// 5) and at level 4 (17 + 8), and eighty items reach it at level 20 (319 + 159). Two rows of the
// same id earn 2, below the cap, and a row with quantity 0 earns nothing.
INSTANTIATE_TEST_SUITE_P(
    Orders, OrderXPTest,
    ::testing::Values(XPCase{"oneItem", 1, {{"a", 1}}, 10}, XPCase{"twoRows", 1, {{"a", 2}, {"b", 3}}, 15},
                      XPCase{"twoRowsAtLevelFour", 4, {{"a", 2}, {"b", 3}}, 25}, XPCase{"noRows", 1, {}, 10},
                      XPCase{"rowsOfNothingAskForNothing", 1, {{"a", 0}}, 10},
                      XPCase{"aRepeatedIdIsOneRow", 1, {{"a", 1}, {"a", 1}}, 12},
                      XPCase{"theCapAtLevelTwenty", 20, {{"a", 40}, {"b", 40}}, 319 + 159}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderManagerTest, CompletingEveryOrderOfTheLevelAddsTheMissingXP) {
    StartAt(2, Level(2, 1));
    // The level-2 order pays its base of 12, which leaves 52 - 12 = 40 XP missing. It is the only
    // order of its level, so completing it finishes the level and the manager must add those 40
    // itself.
    PlayerProgress::SetXP(PlayerProgress::XPRequiredForNextLevel() - 52);  // 52 short before the order
    std::vector<std::tuple<int, int, int>> forced;
    Signals::Get<ForcedLevelProgressionSignal>().AddListener(
        this, [&](int from, int to, int xp) { forced.emplace_back(from, to, xp); });
    Complete("L2_1");  // 12 XP
    ASSERT_EQ(forced.size(), 1u);
    // From level 2 to level 3 with 40 XP added.
    EXPECT_EQ(forced[0], std::make_tuple(2, 3, 40));
    EXPECT_EQ(PlayerProgress::XP(), PlayerProgress::XPRequiredForNextLevel());
    EXPECT_TRUE(PlayerProgress::HasPendingLevelUp());
    EXPECT_EQ(PlayerProgress::Level(), 2) << "the level changes when the level-up completes";
    Signals::Get<ForcedLevelProgressionSignal>().RemoveListener(this);
}

TEST_F(OrderManagerTest, TheLastLevelIsNeverForced) {
    // The only order of level 20 finishes the level, the same situation that forces progress at
    // level 2.
    StartAt(20, Level(20, 1));
    LogCapture log;
    Complete("L20_1");
    EXPECT_TRUE(log.Contains("Last level - not forcing progression"));
    EXPECT_FALSE(PlayerProgress::HasPendingLevelUp());
}

TEST_F(OrderManagerTest, ALevelChangeReopensTheLowerLevelsAndDrawsAfresh) {
    StartAt(1, Levels({{1, 2}, {2, 3}}));
    Complete("L1_1");
    int refreshed = 0;
    Signals::Get<GameSignals::OrdersRefreshedForNewLevelSignal>().AddListener(
        this, [&](const std::vector<std::shared_ptr<Order>>&) { ++refreshed; });
    // Setting the current level again must not redraw, or the player would lose the orders on
    // show.
    PlayerProgress::SetLevel(1);  // not above the manager's level: nothing
    EXPECT_EQ(refreshed, 0);
    PlayerProgress::SetLevel(2);
    // Read straight after SetLevel with no frame in between, so the manager has to react within
    // the call.
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(orders->CurrentLevel(), 2);
    // L1_1 was completed above; moving up opens it again, so lower levels can serve as a fallback
    // later.
    EXPECT_FALSE(OrderDatabase::GetOrderById("L1_1")->isCompleted);
    EXPECT_EQ(orders->GetCompletedOrdersThisLevel(), 0);
    EXPECT_TRUE(AllOfLevel(orders->GetActiveOrders(), 2));
    Signals::Get<GameSignals::OrdersRefreshedForNewLevelSignal>().RemoveListener(this);
}

TEST_F(OrderManagerTest, OrdersOfTheLevelCompletedEarlierCountAfterARestart) {
    files.Ship("Orders", order_test::FileJson(Level(1, 3)));
    files.Start();
    // Completed before the manager exists for this run, as after a restart. The level is not set
    // here: the test relies on progress starting at level 1, which the log line confirms.
    OrderDatabase::MarkOrderAsCompleted("L1_2");
    LogCapture log;
    counts->Initialize();
    orders->Initialize();
    EXPECT_TRUE(log.Contains("Loaded 1 completed orders for level 1"));
    EXPECT_EQ(orders->GetCompletedOrdersThisLevel(), 1);
    // Three orders less the completed one.
    EXPECT_EQ(orders->GetActiveOrders().size(), 2u);
}

}  // namespace
