#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/signal/Signal.h"
#include "game/orders/Order.h"
#include "game/orders/cards/OrderCardSignals.h"
#include "game/orders/cards/OrderPlaceholder.h"
#include "tests/game/orders/cards/CardFixture.h"

namespace {

using card_test::CardFixture;
using card_test::OrderJson;
using lumi::Signals;
using Ids = std::vector<std::string>;

// Four orders of level 1, each of one item (o1 a_1, o2 a_2, o3 a_3, o4 b_1), three of them active.
class OrdersPanelTest : public CardFixture {
protected:
    OrdersPanelTest() {
        Define(unwanted, "z_1", 1, nullptr);
        Signals::Get<QueueReorderedSignal>().AddListener(this,
                                                         [this](const std::vector<OrderPlaceholder>* list) {
                                                             Ids ids;
                                                             for (const OrderPlaceholder& slot : *list)
                                                                 ids.push_back(slot.order->orderId);
                                                             reorders.push_back(ids);
                                                         });
        Signals::Get<CustomerAddedSignal>().AddListener(
            this, [this](const CustomerData*, int index) { addedAt.push_back(index); });
        StartStrip(1, {OrderJson("o1", "grandma", 1, "a_1"), OrderJson("o2", "neighbor", 1, "a_2"),
                       OrderJson("o3", "carpenter", 1, "a_3"), OrderJson("o4", "little_kian", 1, "b_1")});
        listed = ListIds();
        StepSeconds(0.6f);  // the cards grow in
    }

    // The item the order asks for.
    ItemData& ItemFor(const std::string& orderId) {
        return orderId == "o1" ? a1 : orderId == "o2" ? a2 : orderId == "o3" ? a3 : b1;
    }

    ItemData unwanted;
    Ids listed;  // the strip's list right after the cards were made
    std::vector<Ids> reorders;
    std::vector<int> addedAt;
};

TEST_F(OrdersPanelTest, CardsAreMadeInTheOrderOfTheActiveOrdersAndReadFromTheRight) {
    EXPECT_EQ(listed, Ids(ActiveIds()));
    EXPECT_EQ(RowFromTheFront(), listed);
    EXPECT_EQ(addedAt, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(strip->noOrdersMessage->ActiveSelf());
}

TEST_F(OrdersPanelTest, ACompletableCardFliesToTheFrontWhileTheListKeepsCreationOrder) {
    const std::string middle = listed[1];
    Spawn(ItemFor(middle), {3, 3});  // its pop-in takes 0.6 s: the flight is over when it ends
    EXPECT_EQ(RowFromTheFront(), (Ids{middle, listed[0], listed[2]}));
    EXPECT_EQ(ListIds(), listed);
    ASSERT_EQ(reorders.size(), 1u);
    EXPECT_EQ(reorders[0], listed);
    EXPECT_TRUE(ButtonShown(*Card(middle)));
}

TEST_F(OrdersPanelTest, NothingMovesWhenNoCompletabilityChanges) {
    StepSeconds(1);
    manager->SpawnItem(&unwanted, {4, 4});
    StepSeconds(1);
    EXPECT_TRUE(reorders.empty());
    EXPECT_EQ(RowFromTheFront(), listed);
}

TEST_F(OrdersPanelTest, ACardThatStopsBeingCompletableStaysAtTheFront) {
    const std::string last = listed[2];
    ItemControllerBase* item = Spawn(ItemFor(last), {3, 3});
    ASSERT_EQ(RowFromTheFront().front(), last);
    manager->RemoveItem(manager->FindItemPosition(item).value());
    StepSeconds(1);
    EXPECT_EQ(RowFromTheFront().front(), last);
    EXPECT_EQ(reorders.size(), 1u);
}

TEST_F(OrdersPanelTest, AnOrdersUpdateDuringAFlightIsAppliedAfterIt) {
    manager->SpawnItem(&ItemFor(listed[1]), {3, 3});
    Step();
    ASSERT_TRUE(strip->IsAnimating());
    // The order manager hands in the first card's order meanwhile: its card must not stay.
    orders->ForceCompleteOrder(listed[0]);
    EXPECT_NE(Card(listed[0]), nullptr) << "no card is torn from under a flight";
    StepSeconds(1);
    EXPECT_FALSE(strip->IsAnimating());
    EXPECT_EQ(Card(listed[0]), nullptr);
    EXPECT_EQ(ListIds(), Ids(ActiveIds()));
}

// The piece a card needs goes while the card flies to the front: its complete button goes at
// once, not when the flight ends, so it never offers what the board no longer holds.
TEST_F(OrdersPanelTest, ACardStopsOfferingCompletionAtOnceEvenWhileItFlies) {
    const std::string middle = listed[1];
    ItemControllerBase* item = manager->SpawnItem(&ItemFor(middle), {3, 3});
    Step();
    ASSERT_TRUE(strip->IsAnimating());
    ASSERT_TRUE(ButtonShown(*Card(middle)));
    manager->RemoveItemImmediate(manager->FindItemPosition(item).value());
    Step();
    ASSERT_TRUE(strip->IsAnimating());
    EXPECT_FALSE(ButtonShown(*Card(middle)));
}

TEST_F(OrdersPanelTest, AnEmptyOrderListShowsTheMessageAndTheNextCardIsFirstInLine) {
    strip->RefreshOrderWidgets({});
    EXPECT_TRUE(strip->noOrdersMessage->ActiveSelf());
    EXPECT_FALSE(strip->HasActiveOrders());
    addedAt.clear();
    strip->RefreshOrderWidgets(orders->GetActiveOrders());
    EXPECT_FALSE(strip->noOrdersMessage->ActiveSelf());
    EXPECT_EQ(addedAt.front(), 0);
}

TEST_F(OrdersPanelTest, ACompletedOrderLeavesAtOnceAndTheNextGrowsInAtTheBack) {
    orders->ForceCompleteOrder(listed[0]);
    EXPECT_EQ(Card(listed[0]), nullptr);
    const Ids now = ListIds();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ((Ids{now[0], now[1]}), (Ids{listed[1], listed[2]}));
    CustomerOrderWidget* next = Card(now[2]);
    EXPECT_EQ(next->Rect().LocalScale().x, 0);
    EXPECT_EQ(addedAt.back(), 2);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(next->Rect().LocalScale().x, 1);
    EXPECT_EQ(RowFromTheFront().back(), now[2]);
}

}  // namespace
