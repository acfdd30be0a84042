#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Event.h"

namespace lumi {
class Button;
class Image;
class Object;
class RtlText;
}  // namespace lumi

class CustomerData;
class OrderRequirementWidget;
struct Order;

// The card of one active order in the orders strip: the customer's picture and name, a row per
// required item with its done mark, the coin reward, and a complete button shown only while the
// board holds every required item free of effects.
//
// Pressing complete hands the order to the order side's completion sequence (OrderCompletion: one
// order at a time, the items leave the board, the coins fly from the card's reward to the coin
// counter, then the order manager completes the order). While it runs the card is completing: its
// button takes no presses and the strip leaves it where it is; the other cards' buttons take
// none either until it ends. When the order was completed the
// card raises OnOrderCompletedWithAnimation and lets the order go; when the sequence could not
// complete it, the card takes presses again.
class CustomerOrderWidget : public lumi::Component {
public:
    using RowTemplate = std::function<lumi::Object*(lumi::Object& parent)>;

    lumi::Ref<lumi::Image> customerIcon;  // anchors the customer's speech bubble
    lumi::Ref<lumi::Image> customerBackdrop;
    lumi::Ref<lumi::RtlText> customerNameText;
    lumi::Ref<lumi::Object> requirementsContainer;
    RowTemplate requirementPrefab;  // builds a row carrying an OrderRequirementWidget
    lumi::Ref<lumi::RtlText> rewardText;
    lumi::Ref<lumi::Button> completeButton;
    lumi::Ref<lumi::Object> completedOverlay;
    lumi::Ref<lumi::Object> canCompleteIndicator;
    lumi::Ref<lumi::Object> coinAnimationStartPoint;  // the reward text when unset

    // Raised with the order when its completion has completed it, before the card lets it go.
    lumi::Event<std::shared_ptr<Order>> OnOrderCompletedWithAnimation;

    // Shows the order (its customer looked up when none is given); again on every strip refresh.
    void Initialize(std::shared_ptr<Order> order, const CustomerData* customer);
    // Done marks, the completed overlay, the indicator and the button; inert while completing.
    void UpdateCompletionStatus();
    // The complete button's handler.
    void TryCompleteOrder();

    const std::shared_ptr<Order>& GetOrder() const { return _currentOrder; }
    const CustomerData* Customer() const { return _customerData; }
    lumi::Object* CustomerTransform() const;
    bool IsCompleting() const { return _isCompleting; }
    lumi::Button* GetCompleteButton() const { return completeButton.Get(); }

protected:
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // The completion is over: the order is let go when it was completed, else the card is back.
    void EndCompletion(const std::shared_ptr<Order>& order, bool completed);
    // The button takes presses unless an order is completing, this card's or another's.
    void UpdateButtonState();

    std::shared_ptr<Order> _currentOrder;
    const CustomerData* _customerData = nullptr;
    std::vector<lumi::Ref<OrderRequirementWidget>> _requirementWidgets;
    bool _isCompleting = false;
};
