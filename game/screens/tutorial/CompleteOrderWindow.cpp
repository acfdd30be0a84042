/*
 * Ties the lesson to one order card and listens for completion in two ways. FindTarget picks the
 * card and subscribes to its own report; the game-wide signal counts only while no card is held.
 * Update notices when the held card is destroyed and starts the search again.
 */
#include "game/screens/tutorial/CompleteOrderWindow.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "game/board/GameSignals.h"
#include "game/orders/InventoryManager.h"
#include "game/orders/Order.h"
#include "game/orders/cards/CustomerOrderWidget.h"
#include "game/orders/cards/OrdersPanel.h"

CompleteOrderWindow::CompleteOrderWindow()
    : TutorialWindowBase("CompleteOrderWindow", "Tap the button to complete your first order!") {
    _holePadding = {60, 60};
    _holePulseScale = 1.05f;
}

void CompleteOrderWindow::FindTarget() {
    // Has to precede the resets: it reaches the old card through _targetOrderWidget to remove the
    // listener.
    Unsubscribe();
    _targetOrderWidget.Reset();
    _targetCompleteButton.Reset();
    const OrdersPanel* strip = GetScene().FindFirst<OrdersPanel>();
    const InventoryManager* counts = InventoryManager::Instance();
    if (!strip || !counts)
        return;
    std::shared_ptr<Order> target;
    for (const std::shared_ptr<Order>& order : strip->GetActiveOrders()) {
        // The first match in the strip's order wins: if the second and fourth orders can be
        // completed, the second is taken.
        if (order && counts->CanCompleteOrder(*order)) {
            target = order;
            break;
        }
    }
    if (!target)
        return;
    for (CustomerOrderWidget* card : GetScene().FindAll<CustomerOrderWidget>()) {
        const std::shared_ptr<Order>& order = card->GetOrder();
        // Cards are matched by order id, and the loop stops at the first match, so at most one
        // card is subscribed to.
        if (!order || order->orderId != target->orderId)
            continue;
        _targetOrderWidget = card;
        card->OnOrderCompletedWithAnimation.Add(
            this, [this](const std::shared_ptr<Order>& completed) { OnOrderCompletedCallback(completed); });
        _isSubscribedToWidget = true;
        // A card without a button still reports its order, but the hand can't start and Update
        // leaves the spotlight alone.
        if (lumi::Button* button = card->GetCompleteButton())
            _targetCompleteButton = &button->GetObject();
        break;
    }
}

lumi::Object* CompleteOrderWindow::HoleTarget() const {
    return _targetOrderWidget ? &_targetOrderWidget->GetObject() : nullptr;
}

void CompleteOrderWindow::Update() {
    // A card that went (the strip rebuilt it, or its order was done elsewhere) is looked for again.
    if (_isSubscribedToWidget && !_targetOrderWidget && !_tutorialCompleted) {
        // Cleared first so that the next frames don't start more searches.
        _isSubscribedToWidget = false;
        StopHolePulse();
        StartRoutine(SearchUntilFound());
        return;
    }
    if (!_targetOrderWidget || !_targetCompleteButton)
        return;
    TutorialWindowBase::Update();
}

void CompleteOrderWindow::OnOrderCompletedCallback(const std::shared_ptr<Order>& completedOrder) {
    CustomerOrderWidget* card = _targetOrderWidget.Get();
    if (_tutorialCompleted || !card || !completedOrder || !card->GetOrder() ||
        completedOrder->orderId != card->GetOrder()->orderId)
        return;
    StopHandAnimation();
    StopHolePulse();
    StartRoutine(CompleteTutorialDelayed(0.3f));
}

void CompleteOrderWindow::OnOrderCompletedUnseen() {
    // While a card is held its own report completes the lesson, so reacting here as well would
    // start a second delay.
    if (!IsActiveAndEnabled() || _tutorialCompleted || _targetOrderWidget)
        return;
    StartRoutine(CompleteTutorialDelayed(0.3f));
}

void CompleteOrderWindow::Unsubscribe() {
    // A destroyed card leaves an empty reference, so there is nothing to remove, but the flag
    // still has to be cleared.
    if (_isSubscribedToWidget && _targetOrderWidget)
        _targetOrderWidget->OnOrderCompletedWithAnimation.Remove(this);
    _isSubscribedToWidget = false;
}

void CompleteOrderWindow::AddListeners() {
    TutorialWindowBase::AddListeners();
    lumi::Signals::Get<GameSignals::OrderCompletedSignal>().AddListener(
        this, [this](const std::shared_ptr<Order>&) { OnOrderCompletedUnseen(); });
}

void CompleteOrderWindow::RemoveListeners() {
    TutorialWindowBase::RemoveListeners();
    lumi::Signals::Get<GameSignals::OrderCompletedSignal>().RemoveListener(this);
    Unsubscribe();
}
