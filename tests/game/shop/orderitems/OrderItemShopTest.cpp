/*
 * Checks how the order item shop picks its items and how its panel stores, shows, sells and
 * redraws them. The picker tests call PickItems directly on hand-made orders, while the panel
 * tests start a whole game run and build the row under the main window's canvas. The settings
 * whose keys begin with OrderShop_ are the link between refreshes: the panel tests read them to
 * see what was stored, and overwrite them to see what the next Refresh makes of them.
 */
#include "game/shop/orderitems/OrderItemShopPanel.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/clock/Random.h"
#include "engine/core/Object.h"
#include "engine/data/Settings.h"
#include "engine/ui/Button.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/Order.h"
#include "game/screens/main/MainWindowController.h"
#include "game/shop/orderitems/OrderItemPicker.h"
#include "game/shop/orderitems/OrderItemShopTemplate.h"
#include "game/shop/orderitems/OrderItemShopWidget.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "tests/engine/clock/TimeZoneGuard.h"
#include "tests/game/support/GameRun.h"
#include "tests/support/TempDataFolder.h"

namespace {

std::shared_ptr<Order> Asking(std::vector<std::string> itemIds) {
    auto order = std::make_shared<Order>();
    for (std::string& id : itemIds)
        order->requiredItems.push_back({std::move(id), 1});
    return order;
}

// Collapses repeats, so a set as large as the list it came from proves that no item was picked
// twice.
std::set<std::string> Ids(const std::vector<ItemData*>& items) {
    std::set<std::string> ids;
    for (const ItemData* item : items)
        ids.insert(item->itemId);
    return ids;
}

class OrderItemPickerTest : public ::testing::Test {
protected:
    OrderItemPickerTest() { ItemDatabase::Initialize(); }
};

TEST_F(OrderItemPickerTest, OneOrTwoOrderItemsAreOfferedAndTheRestComeFromOtherHighItems) {
    // The five requested ids leave these three candidates: screw_1 is too low and plant_7, asked
    // for by both orders, counts once.
    const std::set<std::string> candidates{"plant_7", "sweet_8", "screw_9"};
    std::set<size_t> fromOrders;
    // One draw shows only one outcome, so forty seeded draws are gathered. Seeding each round
    // makes a failure repeatable.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        lumi::Random::Seed(seed);
        // A low item and a repeated id count for nothing.
        const auto picks = OrderItemPicker::PickItems(
            {Asking({"plant_7", "screw_1"}), Asking({"sweet_8", "plant_7", "screw_9"})}, 3, 6);
        ASSERT_EQ(picks.size(), 3u);
        size_t offered = 0;
        for (const ItemData* item : picks) {
            // The last argument of PickItems is an exclusive limit: with 6, a level 6 item is out
            // and a level 7 item is in.
            EXPECT_GT(item->level, 6);
            offered += candidates.contains(item->itemId) ? 1 : 0;
        }
        EXPECT_EQ(Ids(picks).size(), 3u);
        fromOrders.insert(offered);
    }
    // Both counts must turn up over the seeds, and 0 or 3 must not: a list holds some order item
    // but is not made of them alone.
    EXPECT_EQ(fromOrders, (std::set<size_t>{1, 2}));
}

TEST_F(OrderItemPickerTest, TooFewHighItemsGiveAShorterList) {
    EXPECT_EQ(OrderItemPicker::PickItems({}, 3, 9).size(), 2u);  // the tenth screw and decoration
    // An order's own item gets no exception from the level limit, and with nothing above it the
    // result is an empty list.
    EXPECT_TRUE(OrderItemPicker::PickItems({Asking({"plant_7"})}, 3, 100).empty());
}

// The panel in a running game, under the main window's canvas.
class OrderItemShopPanelTest : public ::testing::Test {
protected:
    OrderItemShopPanelTest() {
        // Set before the run starts, so that the panel's first picks are stored under a known day.
        lumi::Clock::SetFixed({2026, 12, 29, 10, 0, 0, 0, lumi::DateTimeKind::Local});
        run.Start();
        run.Wait(1);  // a new player's welcome prizes come in
        lumi::Object* canvas = run.window->GetObject().Parent();
        row = canvas->CreateChild("OrderItems");
        panel = OrderItemShopTemplate::Build(*row);
        panel->Refresh();
        run.Step();
    }
    // The fixed time is static state and would otherwise carry over into later tests.
    ~OrderItemShopPanelTest() override { lumi::Clock::UseSystem(); }

    // Reads active slots only, in slot order, so the length of the result is the number of items
    // on offer.
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const auto& slot : panel->slots)
            if (slot->GetObject().ActiveSelf())
                ids.push_back(slot->GetItemData()->itemId);
        return ids;
    }

    // Member order matters: the run is built after the time zone guard and the data folder and
    // destroyed before them, so it has both for its whole life.
    lumi::TimeZoneGuard zone{"Asia/Tehran"};
    lumi::test::TempDataFolder data;
    save_test::GameRun run;
    lumi::Object* row = nullptr;
    OrderItemShopPanel* panel = nullptr;
};

TEST_F(OrderItemShopPanelTest, TheDaysPicksAreKeptAllDayAndReplacedTheNextDay) {
    const std::vector<std::string> today = Shown();
    ASSERT_EQ(today.size(), 3u);
    EXPECT_EQ(lumi::Settings::GetString("OrderShop_Date"), "2026-12-29");
    EXPECT_EQ(lumi::Settings::GetInt("OrderShop_Count"), 3);
    EXPECT_EQ(lumi::Settings::GetString("OrderShop_Ids_0"), today[0]);
    // On the same day Refresh must reuse the stored ids; a fresh draw would soon change the list
    // or its order.
    for (int i = 0; i < 5; ++i) {
        panel->Refresh();
        EXPECT_EQ(Shown(), today);
    }

    // A stored id the database no longer knows is dropped from the list.
    lumi::Settings::SetString("OrderShop_Ids_1", "no_such_item");
    panel->Refresh();
    // The gap is closed without a replacement: the first and third picks stay, in their old order.
    EXPECT_EQ(Shown(), (std::vector<std::string>{today[0], today[2]}));

    // One minute past midnight in Tehran is still 20:31 on the 29th in UTC, so new picks here show
    // that the local date decides.
    lumi::Clock::SetFixed({2026, 12, 30, 0, 1, 0, 0, lumi::DateTimeKind::Local});
    run.Step();
    panel->Refresh();
    EXPECT_EQ(lumi::Settings::GetString("OrderShop_Date"), "2026-12-30");
    EXPECT_EQ(Shown().size(), 3u);
}

// A count of 2^31-1 picks in the settings bounded a loop at every start: the panel reads no more
// picks than it has slots.
TEST_F(OrderItemShopPanelTest, ThePicksReadAreNoMoreThanTheSlots) {
    const std::vector<std::string> today = Shown();
    lumi::Settings::SetInt("OrderShop_Count", INT_MAX);
    panel->Refresh();
    EXPECT_EQ(Shown(), today);
    // None read: the day's picks are drawn again.
    lumi::Settings::SetInt("OrderShop_Count", -7);
    panel->Refresh();
    // Only the number is compared, because a new draw may bring other items.
    EXPECT_EQ(Shown().size(), today.size());
    EXPECT_EQ(lumi::Settings::GetInt("OrderShop_Count"), 3);
}

TEST_F(OrderItemShopPanelTest, ABoughtItemReachesThePrizeStackEvenWhenTheShopCloses) {
    // An item costs 10 gems: 15 pays for one and leaves 5, which is too little for the second.
    PlayerProgress::SetGems(15);
    const int prizes = run.prizes->GetPrizeCount();
    OrderItemShopWidget* slot = panel->slots[0].Get();
    slot->buyButton->OnClick().Invoke();
    EXPECT_EQ(PlayerProgress::Gems(), 5);
    EXPECT_FALSE(slot->buyButton->Interactable());
    // Not enough gems for a second one.
    panel->slots[1]->buyButton->OnClick().Invoke();
    EXPECT_EQ(PlayerProgress::Gems(), 5);
    // A refused purchase leaves its button usable, unlike the bought slot's button above.
    EXPECT_TRUE(panel->slots[1]->buyButton->Interactable());

    // Hidden straight after the purchase, so the prize has to arrive without the row being active.
    row->SetActive(false);
    run.Wait(4);
    EXPECT_EQ(run.prizes->GetPrizeCount(), prizes + 1);
}

TEST_F(OrderItemShopPanelTest, APaidRefreshDrawsNewPicksWhenItsGemsHaveFlown) {
    PlayerProgress::SetGems(30);
    panel->OnRefreshClicked();
    // The 10 gems are taken at the click, while the new picks come later, hence the wait before
    // the slots are read.
    EXPECT_EQ(PlayerProgress::Gems(), 20);
    run.Wait(8);
    EXPECT_EQ(Shown().size(), 3u);

    PlayerProgress::SetGems(5);
    const std::vector<std::string> before = Shown();
    // With 5 gems the refresh is refused: neither the balance nor the list may change, even after
    // a wait.
    panel->OnRefreshClicked();
    run.Wait(4);
    EXPECT_EQ(PlayerProgress::Gems(), 5);
    EXPECT_EQ(Shown(), before);
}

}  // namespace
