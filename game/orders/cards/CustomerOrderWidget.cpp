/*
 * Shows one order on a card and runs the card's side of its completion. Initialize fills the card
 * and builds its rows, then UpdateCompletionStatus compares the order with the board's item
 * counts. A press goes through TryCompleteOrder to OrderCompletion, and the outcome comes back
 * through EndCompletion. While _isCompleting is set, status and button updates return without
 * effect, so a change on the board cannot disturb the card midway.
 */
#include "game/orders/cards/CustomerOrderWidget.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/orders/InventoryManager.h"
#include "game/orders/Order.h"
#include "game/orders/OrderCompletion.h"
#include "game/orders/OrderCompletionLock.h"
#include "game/orders/cards/OrderRequirementWidget.h"
#include "game/orders/customers/CustomerData.h"
#include "game/orders/customers/CustomerDatabase.h"

using lumi::Object;
using lumi::Ref;

void CustomerOrderWidget::Start() {
    if (!coinAnimationStartPoint && rewardText)
        coinAnimationStartPoint = &rewardText->GetObject();
}

void CustomerOrderWidget::AddListeners() {
    // The listener tests a Ref, so a press that arrives after the card is gone does nothing.
    if (completeButton)
        completeButton->OnClick().AddListener([self = Ref<CustomerOrderWidget>(this)] {
            if (self)
                self->TryCompleteOrder();
        });
    // This one captures the card directly and depends on RemoveListeners to take it off.
    lumi::Signals::Get<OrderCompletionLockChangedSignal>().AddListener(this,
                                                                       [this](bool) { UpdateButtonState(); });
}

void CustomerOrderWidget::RemoveListeners() {
    lumi::Signals::Get<OrderCompletionLockChangedSignal>().RemoveListener(this);
}

// ---- The card

void CustomerOrderWidget::Initialize(std::shared_ptr<Order> order, const CustomerData* customer) {
    _currentOrder = std::move(order);
    if (!_currentOrder)
        return;
    _customerData = customer ? customer : CustomerDatabase::GetCustomer(_currentOrder->customerId);
    if (_customerData) {
        if (customerIcon)
            customerIcon->SetSprite(_customerData->customerSprite);
        if (customerBackdrop)
            customerBackdrop->SetColor(_customerData->customerColor);
        if (customerNameText)
            customerNameText->SetText(_customerData->customerName);
    }

    // Initialize runs again on refresh, so the old rows go first; otherwise they would pile up
    // under the new ones.
    for (const Ref<OrderRequirementWidget>& row : _requirementWidgets) {
        if (row)
            Object::Destroy(&row->GetObject());
    }
    _requirementWidgets.clear();
    if (requirementsContainer && requirementPrefab) {
        for (const Order::OrderItem& required : _currentOrder->Requirements()) {
            Object* copy = requirementPrefab(*requirementsContainer);
            auto* row = copy ? copy->GetComponent<OrderRequirementWidget>() : nullptr;
            if (!row)
                continue;
            row->Initialize(ItemDatabase::GetItem(required.itemId), required.quantity);
            _requirementWidgets.emplace_back(row);
        }
    }
    if (rewardText)
        rewardText->SetText(lumi::Format("{0}", _currentOrder->reward));
    UpdateCompletionStatus();
}

void CustomerOrderWidget::UpdateCompletionStatus() {
    if (!_currentOrder || _isCompleting)
        return;
    const bool open = !_currentOrder->isCompleted;
    const InventoryManager* counts = InventoryManager::Instance();
    bool canComplete = false;
    // The button follows the order as a whole, while each mark follows its own row. With two rows
    // and only one covered, that row is marked and the button stays hidden. Without item counts
    // the button is hidden and the marks stay as they were.
    if (open && counts) {
        canComplete = counts->CanCompleteOrder(*_currentOrder);
        for (const Ref<OrderRequirementWidget>& row : _requirementWidgets) {
            if (row && row->GetItemData())
                row->UpdateCompletionStatus(
                    counts->HasItem(row->GetItemData()->itemId, row->GetRequiredQuantity()));
        }
    }
    if (completedOverlay)
        completedOverlay->SetActive(_currentOrder->isCompleted);
    if (canCompleteIndicator)
        canCompleteIndicator->SetActive(canComplete);
    // Two separate switches: being shown depends on the board, taking presses on the completion
    // lock.
    if (completeButton)
        completeButton->GetObject().SetActive(canComplete);
    UpdateButtonState();
}

// One order completes at a time: while another does, this card's button cannot be used.
void CustomerOrderWidget::UpdateButtonState() {
    if (completeButton && !_isCompleting)
        completeButton->SetInteractable(!OrderCompletionLock::IsAnyOrderCompleting());
}

Object* CustomerOrderWidget::CustomerTransform() const {
    return customerIcon ? &customerIcon->GetObject() : nullptr;
}

// ---- Completion

void CustomerOrderWidget::TryCompleteOrder() {
    OrderCompletion* completion = GetScene().FindFirst<OrderCompletion>();
    if (!_currentOrder || _isCompleting || !completion) {
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySFX(AudioID::ButtonClick);
        return;
    }
    // Completing from the first step on: the items leave the board at once, and the strip must
    // not move this card for that.
    _isCompleting = true;
    if (completeButton)
        completeButton->SetInteractable(false);
    const Ref<CustomerOrderWidget> self(this);
    const std::shared_ptr<Order> order = _currentOrder;
    // Falls back on the card's own position when there is neither a start point nor a reward text
    // to stand in for it.
    const lumi::Vec2 from =
        coinAnimationStartPoint ? coinAnimationStartPoint->Rect().Position() : Rect().Position();
    // The callback owns a copy of the order and only a Ref to the card, so the sequence can end
    // after the card has been destroyed.
    const bool started = completion->TryCompleteOrder(order, from, [self, order](bool completed) {
        if (self)
            self->EndCompletion(order, completed);
    });
    // A sequence that did not start is ended here, or the card would stay completing and refuse
    // further presses.
    if (!started)
        EndCompletion(order, false);
}

// The order must not be a reference to _currentOrder, which is cleared before the event is raised;
// both callers pass a copy of their own.
void CustomerOrderWidget::EndCompletion(const std::shared_ptr<Order>& order, bool completed) {
    // Cleared first, because UpdateCompletionStatus returns early while it is set.
    _isCompleting = false;
    if (!completed) {
        UpdateCompletionStatus();
        return;
    }
    // GetOrder already returns null when listeners run, so they have to take the order from the
    // event's argument.
    _currentOrder = nullptr;
    OnOrderCompletedWithAnimation.Invoke(order);
}
