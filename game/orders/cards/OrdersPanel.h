#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/orders/cards/OrderPlaceholder.h"

namespace lumi {
class ContentSizeFitter;
class HorizontalLayoutGroup;
class Object;
}  // namespace lumi

class CustomerOrderWidget;
class InventoryManager;
class OrderManager;
struct Order;

// The orders strip of the main window: one slot with one order card per active order of the
// order manager, in a row that reads from the right. Cards of new orders grow in; cards of orders
// that left the active list go at once. Whenever the board is recounted the strip asks each card
// whether its order can be completed and, when that changed for any, flies the completable cards
// to the front (the right end) in 0.6 s. Its own list of slots keeps the order in which the cards
// were made, whatever the row shows: everything that asks for a position in the queue (the
// customer speech, the tutorial) reads that list.
//
// While cards fly, or while a card completes its order, the strip does not move its cards: an
// orders update or a recount that arrives during a flight is caught up with as soon as the
// flights have ended, and a completing card stays until its completion has ended (then, completed,
// it goes).
class OrdersPanel : public lumi::Component {
public:
    using CardTemplate = std::function<lumi::Object*(lumi::Object& parent)>;

    lumi::Ref<lumi::Object> ordersContainer;  // parent of the slots; a row layout and a size fitter
    CardTemplate orderWidgetPrefab;           // builds a card carrying a CustomerOrderWidget
    lumi::Vec2 cardSize{180, 160};            // the template's size, given to every slot
    lumi::Ref<lumi::Object> noOrdersMessage;
    float reorderAnimationDuration = 0.6f;
    lumi::Ease reorderEaseType = lumi::Ease::OutQuart;
    lumi::Ref<InventoryManager> inventoryManager;

    // Binds the strip to the order manager and shows its active orders.
    void Initialize(OrderManager* orderManager);
    // The order manager's orders-updated handler.
    void RefreshOrderWidgets(const std::vector<std::shared_ptr<Order>>& orders);
    // Each card recomputes its state; the cards are reordered when any completability changed.
    void UpdateOrderProgress();
    void AnimateReordering();

    // Over the list, in creation order.
    std::vector<std::shared_ptr<Order>> GetActiveOrders() const;
    std::vector<std::shared_ptr<Order>> GetCurrentOrdersInQueue() const;
    std::vector<CustomerOrderWidget*> GetCurrentWidgetsInQueue() const;
    CustomerOrderWidget* FindWidgetByCustomerId(const std::string& customerId) const;
    CustomerOrderWidget* FindWidgetByOrderId(const std::string& orderId) const;
    int GetActiveOrderCount() const { return static_cast<int>(_orderPlaceholders.size()); }
    bool HasActiveOrders() const { return !_orderPlaceholders.empty(); }
    bool IsAnimating() const { return _isAnimating; }
    const std::vector<OrderPlaceholder>& Placeholders() const { return _orderPlaceholders; }

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void CreateOrderWidget(const std::shared_ptr<Order>& order);
    void PlayWidgetCreationAnimation(CustomerOrderWidget& widget, int index);
    void RemoveCompletedCard(const std::string& orderId);
    OrderPlaceholder* FindPlaceholder(const std::string& orderId);
    // The card of the first slot, in list order, whose order passes the test.
    CustomerOrderWidget* FindWidget(const std::function<bool(const Order&)>& shows) const;
    bool AnyWidgetCompleting() const;
    void SetLayoutEnabled(bool enabled);
    void RebuildLayout();
    void OnReorderingComplete();

    std::vector<OrderPlaceholder> _orderPlaceholders;
    lumi::Ref<OrderManager> _orderManager;
    bool _isAnimating = false;
    // The latest orders update that came while cards were flying.
    std::optional<std::vector<std::shared_ptr<Order>>> _pendingOrders;
    lumi::Ref<lumi::HorizontalLayoutGroup> _layoutGroup;
    lumi::Ref<lumi::ContentSizeFitter> _sizeFitter;
};
