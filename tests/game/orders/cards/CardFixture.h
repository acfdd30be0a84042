#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/orders/Order.h"
#include "game/orders/OrderCompletion.h"
#include "game/orders/OrderCompletionLock.h"
#include "game/orders/cards/CustomerOrderWidget.h"
#include "game/orders/cards/OrderCardTemplates.h"
#include "game/orders/cards/OrdersPanel.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/orders/rewards/RewardTemplates.h"
#include "tests/game/orders/OrderSideFixture.h"

namespace card_test {

using order_test::OrderJson;

// The order side of OrderSideFixture with its completion sequence and the orders strip in a band at
// the top of the screen, the reward manager with the game's fly-in icons, and a coin counter
// registered as "Coin".
class CardFixture : public order_test::OrderSideFixture {
protected:
    CardFixture() {
        OrderCompletionLock::ResetForTests();
        completion = counts->GetObject().AddComponent<OrderCompletion>();
        completion->orderManager = orders;
        rewards = scene.CreateObject("RewardManager")->AddComponent<RewardManager>();
        rewards->_rewardAnimatorPrefab = &RewardTemplates::FlyIcon;
        lumi::Object* coinCounter = canvas->CreateChild("Coin");
        coinCounter->Rect().Place({0, 1}, {40, -40}, {64, 64});
        UITargetRegistry::Instance()->RegisterTarget("Coin", coinCounter);
        lumi::Object* band = canvas->CreateChild("Band");
        band->Rect().SetAnchors({0, 1}, {1, 1});
        band->Rect().SetOffsetMin({144, -296});
        band->Rect().SetOffsetMax({-12, -136});
        strip = OrderCardTemplates::Strip(*band);
        strip->inventoryManager = counts;
        Step();
    }
    ~CardFixture() override { OrderCompletionLock::ResetForTests(); }

    // The orders as one file, the order side at the level, and the strip showing them.
    void StartStrip(int level, const std::vector<std::string>& orderObjects) {
        StartAt(level, orderObjects);
        strip->Initialize(orders);
        Step();
    }
    CustomerOrderWidget* Card(const std::string& orderId) const {
        return strip->FindWidgetByOrderId(orderId);
    }
    static void PressComplete(CustomerOrderWidget& card) { card.GetCompleteButton()->OnClick().Invoke(); }
    static bool ButtonShown(const CustomerOrderWidget& card) {
        return card.GetCompleteButton()->GetObject().ActiveSelf();
    }
    // The order ids of the cards from the front of the row (its right end) to the back.
    std::vector<std::string> RowFromTheFront() const {
        std::vector<CustomerOrderWidget*> cards = strip->GetCurrentWidgetsInQueue();
        std::sort(cards.begin(), cards.end(), [](CustomerOrderWidget* a, CustomerOrderWidget* b) {
            return a->Rect().Position().x > b->Rect().Position().x;
        });
        std::vector<std::string> ids;
        for (CustomerOrderWidget* card : cards)
            ids.push_back(card->GetOrder()->orderId);
        return ids;
    }
    std::vector<std::string> ListIds() const { return order_test::Ids(strip->GetCurrentOrdersInQueue()); }

    OrderCompletion* completion = nullptr;
    RewardManager* rewards = nullptr;
    OrdersPanel* strip = nullptr;
};

}  // namespace card_test
