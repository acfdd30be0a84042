#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/screens/tutorial/TutorialWindowBase.h"

class CustomerOrderWidget;
struct Order;

// Spotlights the card of the first active order the board can fulfil, with the hand on its
// complete button; the player's own tap on that button completes the order through the hole,
// and the window completes 0.3 s after that card reports its order done (an order completed on
// another card does nothing). While no order can be completed the window stays out of the way
// (it shows nothing and takes no input) and looks again every half second; an order the player
// completes meanwhile, quicker than the spotlight, completes the window all the same (0.3 s
// later), so the lesson never waits for a second order. The veil only dims, so the player can go
// on making what the orders need.
class CompleteOrderWindow : public TutorialWindowBase {
public:
    lumi::Ref<CustomerOrderWidget> _targetOrderWidget;
    lumi::Ref<lumi::Object> _targetCompleteButton;
    bool _isSubscribedToWidget = false;
    float _searchInterval = 0.5f;

    CompleteOrderWindow();

    void OnOrderCompletedCallback(const std::shared_ptr<Order>& completedOrder);

protected:
    void FindTarget() override;
    lumi::Object* TargetTransform() const override { return _targetCompleteButton.Get(); }
    lumi::Object* HoleTarget() const override;
    bool CanStartHand() const override { return _targetCompleteButton != nullptr; }
    bool SwallowsTouches() const override { return false; }
    std::string SetupWarning() const override { return ""; }
    float SearchInterval() const override { return _searchInterval; }
    void Update() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Unsubscribe();
    void OnOrderCompletedUnseen();
};
