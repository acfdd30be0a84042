/*
 * Keeps a row of slots, each with one order card, in step with the orders handed to
 * RefreshOrderWidgets, which drops, adds and rebinds cards and then has UpdateOrderProgress judge
 * them. A changed judgement leads to AnimateReordering, which sorts the slots at once and lets the
 * cards fly after them. The _isAnimating flag spans the flights: refreshes arriving meanwhile wait
 * in _pendingOrders, and OnReorderingComplete applies them or judges the cards again. Initialize
 * has to run first, since it finds the layout components and connects the strip to its sources.
 */
#include "game/orders/cards/OrdersPanel.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/board/GameSignals.h"
#include "game/orders/InventoryManager.h"
#include "game/orders/Order.h"
#include "game/orders/OrderManager.h"
#include "game/orders/cards/CustomerOrderWidget.h"
#include "game/orders/cards/OrderCardSignals.h"
#include "game/orders/customers/CustomerDatabase.h"

using lumi::Log;
using lumi::Object;
using lumi::Ref;
using lumi::Signals;
using lumi::Vec2;
using OrderList = std::vector<std::shared_ptr<Order>>;

namespace {

// Shorter than the default 0.6 s flight, so a new card that flies straight away has its full size
// before it lands.
constexpr float kGrowDuration = 0.5f;
constexpr float kFadeInDuration = 0.3f;
// A card closer than this to its new place does not fly.
constexpr float kMinFlightDistance = 0.1f;

// The card fills its slot again.
void SeatInSlot(CustomerOrderWidget& card, Object& slot) {
    // AnimateReordering gives a flying card centred anchors and a fixed size under the container.
    // Going back under the slot and stretching undoes that, so the card follows its slot again
    // when the row is laid out.
    lumi::RectTransform& rect = card.Rect();
    rect.SetParent(&slot, false);
    rect.Stretch();
    rect.SetLocalScale({1, 1});
    rect.SetRotation(0);
}

}  // namespace

void OrdersPanel::Initialize(OrderManager* orderManager) {
    _orderManager = orderManager;
    if (ordersContainer) {
        _layoutGroup = ordersContainer->GetComponent<lumi::HorizontalLayoutGroup>();
        _sizeFitter = ordersContainer->GetComponent<lumi::ContentSizeFitter>();
    }
    // Initialize may run again with another manager; the flag keeps the listener from being added
    // twice and tells OnDestroy whether there is one to remove.
    if (!listening_) {
        listening_ = true;
        Signals::Get<GameSignals::InventoryRefreshedSignal>().AddListener(this,
                                                                          [this] { UpdateOrderProgress(); });
    }
    if (!orderManager) {
        RefreshOrderWidgets({});
        return;
    }
    // The manager may call this after the panel has gone, so the handler holds a Ref and tests it
    // instead of relying on a bare this.
    orderManager->OnOrdersUpdated = [self = Ref<OrdersPanel>(this)](const OrderList& orders) {
        if (self)
            self->RefreshOrderWidgets(orders);
    };
    // Orders that were active before the handler was set bring no update of their own, so they are
    // fetched once here.
    RefreshOrderWidgets(orderManager->GetActiveOrders());
}

void OrdersPanel::OnDestroy() {
    if (listening_)
        Signals::Get<GameSignals::InventoryRefreshedSignal>().RemoveListener(this);
}

// ---- Following the active orders

void OrdersPanel::RefreshOrderWidgets(const OrderList& orders) {
    // Each update is a complete list, so a later one replaces one still waiting: of two that
    // arrive during the same flight, only the second is applied.
    if (_isAnimating) {
        // Applied when the flights end: a card whose order has gone must not stay pressable.
        _pendingOrders = orders;
        return;
    }
    // Orders are matched by id, not by pointer, because an update may bring a new Order object for
    // an order already on show.
    auto listed = [&orders](const std::string& orderId) {
        return std::any_of(orders.begin(), orders.end(),
                           [&](const std::shared_ptr<Order>& order) { return order->orderId == orderId; });
    };
    // A card whose order is being completed stays until its completion has ended.
    std::erase_if(_orderPlaceholders, [&](const OrderPlaceholder& slot) {
        if ((slot.widget && slot.widget->IsCompleting()) || (slot.order && listed(slot.order->orderId)))
            return false;
        Object::Destroy(slot.placeholder.Get());
        return true;
    });
    // With cards for A, B and C and an update listing B and D, A and C have gone by now (unless
    // completing) and D is appended, which leaves B, D. An id that appears twice still gets one
    // card, as the second look-up finds the slot just made.
    for (const std::shared_ptr<Order>& order : orders) {
        if (!FindPlaceholder(order->orderId))
            CreateOrderWidget(order);
    }
    // This pass also reaches the cards made just above, so CustomerOrderWidget::Initialize runs
    // twice on a new card and again at each refresh; it has to bear repetition.
    for (OrderPlaceholder& slot : _orderPlaceholders) {
        if (!slot.order)
            continue;
        auto same = std::find_if(orders.begin(), orders.end(), [&](const std::shared_ptr<Order>& order) {
            return order->orderId == slot.order->orderId;
        });
        // Only a completing card can still hold an unlisted order here; it keeps the Order it has.
        if (same == orders.end())
            continue;
        slot.order = *same;
        if (slot.widget)
            slot.widget->Initialize(slot.order, CustomerDatabase::GetCustomer(slot.order->customerId));
    }
    if (noOrdersMessage)
        noOrdersMessage->SetActive(_orderPlaceholders.empty());
    // The layout must be current before the cards are judged, because that may start flights,
    // which measure from the present positions.
    RebuildLayout();
    UpdateOrderProgress();
}

void OrdersPanel::CreateOrderWidget(const std::shared_ptr<Order>& order) {
    // Without a container or a template no slot is listed, so the next refresh tries the same
    // order again.
    if (!ordersContainer || !orderWidgetPrefab)
        return;
    Object* slot = ordersContainer->CreateChild("OrderPlaceholder_" + order->orderId);
    slot->Rect().SetSizeDelta(cardSize);
    // The slot rather than the card carries the size, so the row keeps the room while the card
    // grows from nothing or is away flying.
    auto* element = slot->AddComponent<lumi::LayoutElement>();
    element->SetPreferredWidth(cardSize.x);
    element->SetPreferredHeight(cardSize.y);
    element->SetFlexibleWidth(0);
    element->SetFlexibleHeight(0);

    Object* copy = orderWidgetPrefab(*slot);
    auto* card = copy ? copy->GetComponent<CustomerOrderWidget>() : nullptr;
    // A template that yields nothing usable must not leave an empty gap in the row, so the slot
    // goes again and is never listed.
    if (!card) {
        Log::Error("[OrdersPanel] The card template made no CustomerOrderWidget");
        Object::Destroy(slot);
        return;
    }
    copy->Rect().Stretch();
    card->Initialize(order, CustomerDatabase::GetCustomer(order->customerId));
    // The id is copied into the handler because a refresh may swap the slot's Order object and
    // erasures shift the list; the id still finds the right entry.
    const std::string orderId = order->orderId;
    card->OnOrderCompletedWithAnimation.Add(this, [this, orderId](const std::shared_ptr<Order>&) {
        Log::Info("[OrdersPanel] OnOrderCompletedWithAnimation callback for order " + orderId);
        RemoveCompletedCard(orderId);
    });
    OrderPlaceholder placed(slot);
    placed.widget = card;
    placed.order = order;
    _orderPlaceholders.push_back(std::move(placed));
    // The entry has to be listed first: the animation dispatches CustomerAddedSignal, whose
    // listener looks the card up in this list. The index is the place just appended, 0 for the
    // only card.
    PlayWidgetCreationAnimation(*card, static_cast<int>(_orderPlaceholders.size()) - 1);
}

// The completed order has left the active orders already; its card goes now, and the cards left
// are judged again.
void OrdersPanel::RemoveCompletedCard(const std::string& orderId) {
    auto done = std::find_if(
        _orderPlaceholders.begin(), _orderPlaceholders.end(),
        [&](const OrderPlaceholder& slot) { return slot.order && slot.order->orderId == orderId; });
    if (done == _orderPlaceholders.end())
        return;
    Object::Destroy(done->placeholder.Get());
    _orderPlaceholders.erase(done);
    if (noOrdersMessage)
        noOrdersMessage->SetActive(_orderPlaceholders.empty());
    RebuildLayout();
    UpdateOrderProgress();
}

void OrdersPanel::PlayWidgetCreationAnimation(CustomerOrderWidget& widget, int index) {
    // OutBack overshoots full size a little before settling at 1. Only the card is scaled, not its
    // slot.
    widget.Rect().SetLocalScale({0, 0});
    lumi::Tweens::Scale(widget.Rect(), 1.f, kGrowDuration).SetEase(lumi::Ease::OutBack);
    Signals::Get<CustomerAddedSignal>().Dispatch(widget.Customer(), index);
    if (lumi::CanvasGroup* group = widget.GetObject().GetComponent<lumi::CanvasGroup>()) {
        group->SetAlpha(0);
        lumi::Tweens::Fade(*group, 1, kFadeInDuration);
    }
}

// ---- Completable cards to the front

// Every card shows at once whether its order can be completed, so that no card offers what the
// board no longer holds; the strip brings the completable cards to the front only while no card
// flies or completes, and catches up when the flights end.
void OrdersPanel::UpdateOrderProgress() {
    for (OrderPlaceholder& slot : _orderPlaceholders) {
        if (slot.widget)
            slot.widget->UpdateCompletionStatus();
    }
    if (_isAnimating)
        return;
    // The stored canComplete flags stay untouched, so the change is still noticed in the pass that
    // RemoveCompletedCard starts when the completed card goes.
    if (AnyWidgetCompleting()) {
        Log::Info("Skipping order progress update - widget is completing");
        return;
    }
    // An assigned manager takes precedence over the shared instance. With neither, every order
    // counts as not completable.
    const InventoryManager* counts = inventoryManager ? inventoryManager.Get() : InventoryManager::Instance();
    bool changed = false;
    for (OrderPlaceholder& slot : _orderPlaceholders) {
        if (!slot.widget)
            continue;
        const bool canComplete = counts && slot.order && counts->CanCompleteOrder(*slot.order);
        // The loop doesn't stop at the first change, because AnimateReordering sorts by these
        // flags and needs all of them up to date.
        changed = changed || canComplete != slot.canComplete;
        slot.canComplete = canComplete;
    }
    if (changed)
        AnimateReordering();
}

void OrdersPanel::AnimateReordering() {
    // Both checks are repeated here because this method is public and can be called without
    // UpdateOrderProgress.
    if (_isAnimating)
        return;
    if (AnyWidgetCompleting()) {
        Log::Info("Skipping reordering - widget is completing");
        return;
    }
    _isAnimating = true;
    // These pointers go into _orderPlaceholders and hold only while that list is unchanged, so the
    // flight callbacks capture Refs instead.
    std::vector<OrderPlaceholder*> baseline;
    for (OrderPlaceholder& slot : _orderPlaceholders)
        baseline.push_back(&slot);
    // Start positions are taken before the slots move, since a card sitting in its slot is carried
    // along by the layout.
    std::vector<std::optional<Vec2>> from;
    for (const OrderPlaceholder* slot : baseline)
        from.push_back(slot->widget ? std::optional(slot->widget->Rect().Position()) : std::nullopt);

    std::vector<size_t> sorted(baseline.size());
    for (size_t i = 0; i < sorted.size(); ++i)
        sorted[i] = i;
    // Sorting indices leaves the list itself in creation order, and the stable sort keeps that
    // order within each group. If only B of A, B, C is completable, the result is 1, 0, 2: B and A
    // change places and C stays.
    std::stable_sort(sorted.begin(), sorted.end(), [&](size_t a, size_t b) {
        return baseline[a]->canComplete && !baseline[b]->canComplete;
    });
    std::vector<size_t> moved;
    for (size_t place = 0; place < sorted.size(); ++place) {
        if (sorted[place] != place)
            moved.push_back(sorted[place]);
    }
    if (moved.empty()) {
        _isAnimating = false;
        return;
    }

    // The slots take their new places at once; the cards fly there from where they were.
    for (size_t index : sorted) {
        if (Object* slot = baseline[index]->placeholder.Get())
            slot->SetAsLastSibling();
    }
    // The rebuild gives the slots their final positions, which are the flight targets. Only then
    // is the layout switched off, so that it doesn't arrange the cards that fly as direct children
    // of the container.
    RebuildLayout();
    SetLayoutEnabled(false);

    // Every moved card counts down once, whether it flies or not. With three moved and one already
    // in place, the count drops to 2 at once and the second landing ends the reordering.
    auto remaining = std::make_shared<size_t>(moved.size());
    const Ref<OrdersPanel> self(this);
    auto finished = [self, remaining] {
        // The countdown stands first so that it happens even when the panel has gone. The flag is
        // cleared before OnReorderingComplete, whose refresh would otherwise be put off again.
        if (--*remaining > 0 || !self)
            return;
        self->SetLayoutEnabled(true);
        self->_isAnimating = false;
        self->OnReorderingComplete();
    };
    for (size_t index : moved) {
        CustomerOrderWidget* card = baseline[index]->widget.Get();
        Object* slot = baseline[index]->placeholder.Get();
        if (!card || !slot || !from[index] ||
            Vec2::Distance(*from[index], slot->Rect().Position()) <= kMinFlightDistance) {
            // If no card flies, the count reaches zero on the last pass and the reordering ends
            // inside this loop; the baseline pointers are not read after that.
            finished();
            continue;
        }
        // The slot's size is taken because a stretched card loses its own once its anchors meet in
        // one point. The position is then set back to the old place, as the slot has already
        // moved.
        const Vec2 size = slot->Rect().Size();
        lumi::RectTransform& rect = card->Rect();
        rect.SetParent(ordersContainer.Get(), true);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(size);
        rect.SetPosition(*from[index]);
        const Ref<CustomerOrderWidget> flying(card);
        const Ref<Object> home(slot);
        lumi::Tweens::Move(rect, slot->Rect().Position(), reorderAnimationDuration)
            .SetEase(reorderEaseType)
            .OnComplete([flying, home, finished] {
                // The card or its slot may have gone by landing time. The countdown must run
                // regardless, or the strip would stay locked with its layout off.
                if (flying && home)
                    SeatInSlot(*flying, *home);
                finished();
            });
    }
}

// What changed during the flights is caught up with now.
void OrdersPanel::OnReorderingComplete() {
    // Listeners get a pointer to the live list, so the signal goes out before a waiting refresh
    // can add or erase entries.
    Signals::Get<QueueReorderedSignal>().Dispatch(&_orderPlaceholders);
    if (!_pendingOrders) {
        // A recount during the flights updated the cards but not the order. This pass makes up for
        // it and may start another round of flights.
        UpdateOrderProgress();
        return;
    }
    // The waiting list is taken out before it is applied, because the refresh can start new
    // flights: a later update needs the place free, and their end must not find the old list
    // again.
    OrderList orders = std::move(*_pendingOrders);
    _pendingOrders.reset();
    RefreshOrderWidgets(orders);
}

// ---- Layout

void OrdersPanel::SetLayoutEnabled(bool enabled) {
    if (_layoutGroup)
        _layoutGroup->SetEnabled(enabled);
    if (_sizeFitter)
        _sizeFitter->SetEnabled(enabled);
}

void OrdersPanel::RebuildLayout() {
    // Done immediately rather than left to a later layout pass, since AnimateReordering reads slot
    // positions right afterwards.
    if (ordersContainer)
        lumi::LayoutRebuilder::ForceRebuildLayoutImmediate(ordersContainer->Rect());
}

// ---- Queries

OrderPlaceholder* OrdersPanel::FindPlaceholder(const std::string& orderId) {
    auto found = std::find_if(
        _orderPlaceholders.begin(), _orderPlaceholders.end(),
        [&](const OrderPlaceholder& slot) { return slot.order && slot.order->orderId == orderId; });
    // The pointer is good only until the list next grows or shrinks.
    return found == _orderPlaceholders.end() ? nullptr : &*found;
}

bool OrdersPanel::AnyWidgetCompleting() const {
    return std::any_of(
        _orderPlaceholders.begin(), _orderPlaceholders.end(),
        [](const OrderPlaceholder& slot) { return slot.widget && slot.widget->IsCompleting(); });
}

OrderList OrdersPanel::GetActiveOrders() const {
    OrderList orders;
    for (const OrderPlaceholder& slot : _orderPlaceholders) {
        // Slots whose card has gone are left out here, while GetCurrentOrdersInQueue keeps them.
        // Orders still completing are included in both.
        if (slot.widget && slot.order)
            orders.push_back(slot.order);
    }
    return orders;
}

OrderList OrdersPanel::GetCurrentOrdersInQueue() const {
    OrderList orders;
    for (const OrderPlaceholder& slot : _orderPlaceholders) {
        if (slot.order)
            orders.push_back(slot.order);
    }
    return orders;
}

std::vector<CustomerOrderWidget*> OrdersPanel::GetCurrentWidgetsInQueue() const {
    std::vector<CustomerOrderWidget*> cards;
    for (const OrderPlaceholder& slot : _orderPlaceholders) {
        // Slots without a card are skipped, so an index here need not match the same index in
        // GetCurrentOrdersInQueue.
        if (slot.widget)
            cards.push_back(slot.widget.Get());
    }
    return cards;
}

CustomerOrderWidget* OrdersPanel::FindWidget(const std::function<bool(const Order&)>& shows) const {
    for (const OrderPlaceholder& slot : _orderPlaceholders) {
        if (slot.order && slot.widget && shows(*slot.order))
            return slot.widget.Get();
    }
    return nullptr;
}

CustomerOrderWidget* OrdersPanel::FindWidgetByCustomerId(const std::string& customerId) const {
    // A customer with several orders is represented by the card made first.
    return FindWidget([&](const Order& order) { return order.customerId == customerId; });
}

CustomerOrderWidget* OrdersPanel::FindWidgetByOrderId(const std::string& orderId) const {
    return FindWidget([&](const Order& order) { return order.orderId == orderId; });
}
