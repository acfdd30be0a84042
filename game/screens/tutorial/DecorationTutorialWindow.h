#pragma once

#include "engine/core/Ref.h"
#include "game/screens/tutorial/TutorialWindowBase.h"

namespace lumi {
class Button;
}  // namespace lumi

// Spotlights the decoration indicator of the home view and completes on a click on its
// purchase button. The indicator registers itself under the UI target "DecorationIndicator"
// while it is shown; the window looks for it every 0.2 s while it is shown, until it is
// found. The click is not passed on: the indicator's own listener hears the same click and
// starts the purchase.
class DecorationTutorialWindow : public TutorialWindowBase {
public:
    static constexpr const char* kIndicatorKey = "DecorationIndicator";

    float _checkInterval = 0.2f;
    lumi::Ref<lumi::Object> _targetIndicator;
    lumi::Ref<lumi::Button> _indicatorButton;
    bool _indicatorFound = false;

    DecorationTutorialWindow();

    bool TryFindIndicator();
    void OnDecorationPurchased();

protected:
    void OnPropertiesSet() override;
    void OnEnable() override;
    void FindTarget() override {}
    lumi::Object* TargetTransform() const override { return _indicatorFound ? _targetIndicator.Get() : nullptr; }
    bool SwallowsTouches() const override { return false; }
    std::string SetupWarning() const override { return "DecorationTutorialWindow: Hole image or indicator not found!"; }
    void RemoveListeners() override;

private:
    lumi::Routine FindIndicatorLoop();
    void ForgetIndicator();

    int purchaseListener_ = -1;
};
