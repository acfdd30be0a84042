/*
 * Checks the two tallies the inventory manager keeps, the items on the board and the items the
 * active orders ask for, and what follows from comparing them: whether an order can be completed
 * and which cells turn green. Board changes reach the counts through a signal, while the
 * requirements are handed over with UpdateOrderRequirements. Being counted and being fit to hand
 * in are separate rules: an item under an effect may count and still not be accepted. The signals
 * are shared by the whole program, so a test that listens must also stop listening.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/signal/Signal.h"
#include "engine/ui/Image.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardSlot.h"
#include "game/effects/ItemEffect.h"
#include "tests/game/orders/OrderSideFixture.h"

namespace {

using board_test::ProbeEffect;

// The orders built here share the id "o"; the counting tests look at the rows alone.
std::shared_ptr<Order> Wanting(std::vector<Order::OrderItem> rows) {
    auto order = std::make_shared<Order>();
    order->orderId = "o";
    order->requiredItems = std::move(rows);
    return order;
}

// An effect that, like a dust cover made from its config, leaves its item in the counts.
std::unique_ptr<ProbeEffect> Counted() {
    auto effect = std::make_unique<ProbeEffect>();
    // A ProbeEffect left as it is made takes its item out of the counts, so the flag is cleared
    // here.
    effect->excludeFromInventory = false;
    return effect;
}

class InventoryManagerTest : public order_test::OrderSideFixture {};

TEST_F(InventoryManagerTest, TheCountsFollowTheBoardAndLeaveOutExcludedItems) {
    Spawn(a1, {0, 0});
    Spawn(a1, {1, 0});
    // The third a_1 carries an excluding effect, so three lie on the board and two are counted.
    Spawn(a1, {2, 0})->AddEffect(std::make_unique<ProbeEffect>());
    Spawn(a2, {3, 0})->AddEffect(Counted());
    EXPECT_EQ(counts->GetItemCount("a_1"), 2);
    EXPECT_EQ(counts->GetItemCount("a_2"), 1) << "an unflagged effect keeps the item counted";
    EXPECT_EQ(counts->GetItemCount("b_1"), 0);
    EXPECT_TRUE(counts->HasItem("a_1", 2));
    EXPECT_FALSE(counts->HasItem("a_1", 3));

    // No refresh is called by hand; the count has to drop from 2 to 1 through the signal alone.
    manager->RemoveItemImmediate({0, 0});
    EXPECT_EQ(counts->GetItemCount("a_1"), 1) << "recounted on InventoryChangedSignal";
}

struct CompletableCase {
    const char* name;
    std::vector<Order::OrderItem> rows;
    bool completable;
};

class CompletableTest : public InventoryManagerTest, public ::testing::WithParamInterface<CompletableCase> {};

// On the board: three a_1 of which one is bubbled, and one a_2 under a counted effect.
TEST_P(CompletableTest, OnlyEffectFreeItemsCanBeHandedIn) {
    // Two a_1 stay free of effects; the other two items are on the board but cannot be handed in.
    Spawn(a1, {0, 0});
    Spawn(a1, {1, 0});
    Spawn(a1, {2, 0})->AddEffect(std::make_unique<ProbeEffect>(EffectMergeRole::Bubble));
    Spawn(a2, {3, 0})->AddEffect(Counted());
    EXPECT_EQ(counts->CanCompleteOrder(*Wanting(GetParam().rows)), GetParam().completable);
}

// With two free a_1, rows of 1 and 2 would each fit alone, but together they ask for 3 and fail.
// The b_1 row passes without any b_1 on the board because its quantity is 0.
INSTANTIATE_TEST_SUITE_P(
    Orders, CompletableTest,
    ::testing::Values(CompletableCase{"nothingAsked", {}, true},
                      CompletableCase{"twoOfTwoFree", {{"a_1", 2}}, true},
                      CompletableCase{"theBubbledOneDoesNotCount", {{"a_1", 3}}, false},
                      CompletableCase{"repeatedRowsAddUp", {{"a_1", 1}, {"a_1", 2}}, false},
                      CompletableCase{"anEmptyRowAsksForNothing", {{"a_1", 2}, {"b_1", 0}}, true},
                      CompletableCase{"countedButNotFree", {{"a_2", 1}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryManagerTest, RequirementsAddUpOverTheActiveOrders) {
    int changes = 0;
    lumi::Signals::Get<OrderRequirementsChangedSignal>().AddListener(this, [&] { ++changes; });
    // The two orders add up to 2 + 2 = 4 for a_1, and the null entry has to be skipped.
    counts->UpdateOrderRequirements({Wanting({{"a_1", 2}}), Wanting({{"a_1", 2}, {"b_1", 1}}), nullptr});
    EXPECT_EQ(counts->GetOrderRequirement("a_1"), 4);
    EXPECT_EQ(counts->GetOrderRequirement("b_1"), 1);
    EXPECT_TRUE(counts->IsItemInOrder("a_1"));
    EXPECT_FALSE(counts->IsItemInOrder("a_2"));
    EXPECT_EQ(counts->GetRequestedItemIds(), (std::set<std::string>{"a_1", "b_1"}));
    // One signal for the whole update, not one per order or item.
    EXPECT_EQ(changes, 1);
    // The listener refers to a local variable, so it must be gone before the test returns.
    lumi::Signals::Get<OrderRequirementsChangedSignal>().RemoveListener(this);
}

TEST_F(InventoryManagerTest, ACellTurnsGreenWhileItsEffectFreeItemIsWanted) {
    Spawn(a1, {0, 0});
    // The same wanted item under an effect: its cell must keep the normal colour.
    Spawn(a1, {1, 0})->AddEffect(std::make_unique<ProbeEffect>());
    counts->UpdateOrderRequirements({Wanting({{"a_1", 1}})});
    // The cells are given half a second to reach their colour before it is compared.
    StepSeconds(0.5f);
    BoardSlot* wanted = manager->GetSlot({0, 0});
    EXPECT_EQ(wanted->background->GetColor(), wanted->orderRequestColor);
    BoardSlot* covered = manager->GetSlot({1, 0});
    EXPECT_EQ(covered->background->GetColor(), covered->NormalColor());

    counts->UpdateOrderRequirements({});
    StepSeconds(0.5f);
    EXPECT_EQ(wanted->background->GetColor(), wanted->NormalColor());
}

// Uses a bare scene without the fixture, so no board exists and the counts have nothing to read.
TEST(InventoryManagerAloneTest, WithoutABoardTheCountsAreEmptyAndNothingIsSent) {
    lumi::Scene scene;
    auto* counts = scene.CreateObject("Orders")->AddComponent<InventoryManager>();
    int refreshed = 0;
    lumi::Signals::Get<GameSignals::InventoryRefreshedSignal>().AddListener(&scene, [&] { ++refreshed; });
    counts->RefreshInventory();
    EXPECT_TRUE(counts->GetCurrentInventory().empty());
    EXPECT_EQ(refreshed, 0);
    EXPECT_FALSE(counts->CanCompleteOrder(*Wanting({{"a_1", 1}})));
    // No fixture cleans up here, and the listener refers to locals of this test.
    lumi::Signals::ClearAll();
}

}  // namespace
