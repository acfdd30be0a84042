#include "game/screens/tutorial/CompleteOrderWindow.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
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
    Unsubscribe();
    _targetOrderWidget.Reset();
    _targetCompleteButton.Reset();
    const OrdersPanel* strip = GetScene().FindFirst<OrdersPanel>();
    const InventoryManager* counts = InventoryManager::Instance();
    if (!strip || !counts)
        return;
    std::shared_ptr<Order> target;
    for (const std::shared_ptr<Order>& order : strip->GetActiveOrders()) {
        if (order && counts->CanCompleteOrder(*order)) {
            target = order;
            break;
        }
    }
    if (!target)
        return;
    for (CustomerOrderWidget* card : GetScene().FindAll<CustomerOrderWidget>()) {
        const std::shared_ptr<Order>& order = card->GetOrder();
        if (!order || order->orderId != target->orderId)
            continue;
        _targetOrderWidget = card;
        card->OnOrderCompletedWithAnimation.Add(
            this, [this](const std::shared_ptr<Order>& completed) { OnOrderCompletedCallback(completed); });
        _isSubscribedToWidget = true;
        if (lumi::Button* button = card->GetCompleteButton())
            _targetCompleteButton = &button->GetObject();
        break;
    }
}

lumi::Object* CompleteOrderWindow::HoleTarget() const {
    return _targetOrderWidget ? &_targetOrderWidget->GetObject() : nullptr;
}

// The window waits invisibly until the board can fulfil an order.
void CompleteOrderWindow::OnEnable() {
    TutorialWindowBase::OnEnable();
    if (!_targetOrderWidget)
        StartRoutine(SearchUntilFound());
}

lumi::Routine CompleteOrderWindow::SearchUntilFound() {
    ShowOverlay(false);
    ShowInstruction(false);
    while (!_targetOrderWidget && !_tutorialCompleted) {
        co_await lumi::WaitForSeconds(_searchInterval);
        FindTarget();
    }
    if (_tutorialCompleted)
        co_return;
    ShowOverlay(true);
    ShowInstruction(true);
    SetupHole();
    StartRoutine(StartHandAnimationDelayed());
}

void CompleteOrderWindow::Update() {
    // A card that went (the strip rebuilt it, or its order was done elsewhere) is looked for again.
    if (_isSubscribedToWidget && !_targetOrderWidget && !_tutorialCompleted) {
        _isSubscribedToWidget = false;
        StopHandAnimation();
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

void CompleteOrderWindow::Unsubscribe() {
    if (_isSubscribedToWidget && _targetOrderWidget)
        _targetOrderWidget->OnOrderCompletedWithAnimation.Remove(this);
    _isSubscribedToWidget = false;
}

void CompleteOrderWindow::RemoveListeners() {
    TutorialWindowBase::RemoveListeners();
    Unsubscribe();
}
