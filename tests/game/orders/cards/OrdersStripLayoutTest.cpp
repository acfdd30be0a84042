/*
 * Starts the real main window and measures what it lays out. One test compares the world
 * rectangles of the order cards with the screen edges, the status bar, the board and the prizes;
 * the other two push every customer name and item name through a single card and compare the
 * shaped text with its box. The fixture lets the game run for a moment first, and the tests then
 * work on the strip that window owns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/board/assets/DataAssets.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/orders/Order.h"
#include "game/orders/cards/CustomerOrderWidget.h"
#include "game/orders/cards/OrderRequirementWidget.h"
#include "game/orders/cards/OrdersPanel.h"
#include "game/orders/customers/CustomerData.h"
#include "game/screens/hud/StatusBarUI.h"
#include "game/screens/main/MainWindowController.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "tests/game/support/GameRun.h"
#include "tests/support/TempDataFolder.h"

namespace {

using lumi::Rect;

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a from
// 0 to 10 and b starting at 10, 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The text as shaped fits the rectangle it is drawn in.
void ExpectFits(const lumi::RtlText& text) {
    // Each side may exceed the box by up to half a unit before the check fails, and the message
    // shows the text at fault.
    const lumi::Vec2 box = text.Rect().Size();
    const lumi::ShapedText& shaped = text.Shaped();
    EXPECT_LE(shaped.size.x, box.x + 0.5f) << text.GetText();
    EXPECT_LE(shaped.size.y, box.y + 0.5f) << text.GetText();
}

// A new player's main window on the 720 × 1280 screen, with the game's orders and customers.
class OrdersStripLayoutTest : public ::testing::Test {
protected:
    OrdersStripLayoutTest() {
        // The window exists only once the run has started, so the strip is fetched last.
        run.Start();
        run.Wait(1.5f);
        strip = run.window->ordersPanel.Get();
    }
    // First in the strip's list. The list must not be empty, since front() on an empty vector is
    // undefined.
    CustomerOrderWidget* FrontCard() const { return strip->GetCurrentWidgetsInQueue().front(); }

    // Declared before the run, so the folder is set up first and removed only after the game has
    // been torn down.
    lumi::test::TempDataFolder data;
    save_test::GameRun run;
    OrdersPanel* strip = nullptr;
};

TEST_F(OrdersStripLayoutTest, ThreeCardsStandBetweenTheStatusBarAndTheBoard) {
    const std::vector<CustomerOrderWidget*> cards = strip->GetCurrentWidgetsInQueue();
    ASSERT_EQ(cards.size(), 3u);
    const Rect bar = run.window->statusBar->Rect().WorldRect();
    // The rectangle of the board view's parent is measured, not that of the view itself.
    const Rect board = run.window->boardView->GetObject().Parent()->Rect().WorldRect();
    const Rect prizes = run.prizes->GetObject().Rect().WorldRect();
    for (size_t i = 0; i < cards.size(); ++i) {
        const Rect card = cards[i]->Rect().WorldRect();
        SCOPED_TRACE(cards[i]->GetOrder()->orderId);
        EXPECT_GE(card.x, 0);
        EXPECT_LE(card.x + card.width, 720);
        EXPECT_FALSE(Overlap(card, bar));
        EXPECT_FALSE(Overlap(card, board));
        EXPECT_FALSE(Overlap(card, prizes));
        // Starting at i + 1 compares each pair of cards once and never a card with itself.
        for (size_t j = i + 1; j < cards.size(); ++j)
            EXPECT_FALSE(Overlap(card, cards[j]->Rect().WorldRect()));
    }
}

TEST_F(OrdersStripLayoutTest, EveryCustomersNameFitsOnTheCard) {
    CustomerOrderWidget* card = FrontCard();
    const std::shared_ptr<Order> shown = card->GetOrder();
    for (const CustomerData* customer : DataAssets::All<CustomerData>()) {
        // The same card is filled again for each customer while its order stays the same, so only
        // the customer's part changes.
        card->Initialize(shown, customer);
        ExpectFits(*card->customerNameText);
    }
}

TEST_F(OrdersStripLayoutTest, EveryItemsNameFitsOnARequirementRow) {
    CustomerOrderWidget* card = FrontCard();
    auto order = std::make_shared<Order>();
    order->orderId = "layout";
    for (const ItemData* item : ItemDatabase::GetAllItems()) {
        // A quantity of 12 makes the quantity text two digits wide.
        order->requiredItems = {{item->itemId, 12}};
        card->Initialize(order, nullptr);
        // The rows are read after a frame has passed. Exactly one must be found, so the row of the
        // previous item has to be gone by then.
        run.Step();
        const std::vector<OrderRequirementWidget*> rows =
            card->requirementsContainer->GetComponentsInChildren<OrderRequirementWidget>();
        ASSERT_EQ(rows.size(), 1u);
        ExpectFits(*rows[0]->itemNameText);
        ExpectFits(*rows[0]->quantityText);
    }
}

}  // namespace
