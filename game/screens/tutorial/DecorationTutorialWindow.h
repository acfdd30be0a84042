#pragma once

#include "engine/core/Ref.h"
#include "game/screens/tutorial/TutorialWindowBase.h"

namespace lumi {
class Button;
}  // namespace lumi

class DecorationIndicator;
class DecorationIndicatorManager;

// Spotlights the decoration indicator the home view shows (its indicator manager's current one)
// and completes on a click on its purchase button. The window looks for it every 0.2 s while it
// is shown, until it is found, showing nothing meanwhile. The click is not passed on: the
// indicator's own listener hears the same click, through the hole, and starts the purchase. The
// veil only dims, so the way back to the board stays open.
class DecorationTutorialWindow : public TutorialWindowBase {
public:
    float _checkInterval = 0.2f;
    lumi::Ref<DecorationIndicatorManager> _indicatorManager;
    lumi::Ref<DecorationIndicator> _targetIndicator;
    lumi::Ref<lumi::Button> _indicatorButton;
    bool _indicatorFound = false;

    DecorationTutorialWindow();

    bool TryFindIndicator();
    void OnDecorationPurchased();

protected:
    void FindTarget() override;
    lumi::Object* TargetTransform() const override;
    bool SwallowsTouches() const override { return false; }
    float SearchInterval() const override { return _checkInterval; }
    std::string SetupWarning() const override { return "DecorationTutorialWindow: Hole image or indicator not found!"; }
    void RemoveListeners() override;

private:
    void ForgetIndicator();

    int purchaseListener_ = -1;
};
