/*
 * Holds on to one indicator and a click listener on its purchase button until the lesson ends or a
 * new search begins. TryFindIndicator gathers them and ForgetIndicator drops them, so a repeated
 * search starts from an empty state instead of adding a second listener.
 */
#include "game/screens/tutorial/DecorationTutorialWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "game/decoration/indicator/DecorationIndicator.h"
#include "game/decoration/indicator/DecorationIndicatorManager.h"
#include "game/screens/tutorial/TutorialManagerSignals.h"

using lumi::Log;

DecorationTutorialWindow::DecorationTutorialWindow()
    : TutorialWindowBase("DecorationTutorialWindow", "Tap to decorate your home!") {}

void DecorationTutorialWindow::FindTarget() {
    ForgetIndicator();
    _indicatorFound = TryFindIndicator();
}

lumi::Object* DecorationTutorialWindow::TargetTransform() const {
    // Both are checked because the indicator can be destroyed after it was found, which empties
    // the reference but not the flag.
    return _indicatorFound && _targetIndicator ? &_targetIndicator->GetObject() : nullptr;
}

bool DecorationTutorialWindow::TryFindIndicator() {
    // The manager is looked up once and kept; the indicator is asked for anew on each try, as
    // there may be none yet.
    if (!_indicatorManager)
        _indicatorManager = GetScene().FindFirst<DecorationIndicatorManager>();
    DecorationIndicator* indicator = _indicatorManager ? _indicatorManager->CurrentIndicator() : nullptr;
    if (!indicator)
        return false;
    _targetIndicator = indicator;
    Log::Info("DecorationTutorialWindow: Found decoration indicator");
    _indicatorButton = indicator->PurchaseButton();
    if (_indicatorButton)
        purchaseListener_ = _indicatorButton->OnClick().AddListener([this] { OnDecorationPurchased(); });
    return true;
}

void DecorationTutorialWindow::OnDecorationPurchased() {
    if (_tutorialCompleted)
        return;
    Log::Info("DecorationTutorialWindow: Decoration purchased, completing tutorial!");
    // Keeps a further click from reporting the lesson twice.
    _tutorialCompleted = true;
    StopHandAnimation();
    StopHolePulse();
    lumi::Signals::Get<TutorialCompletedSignal>().Dispatch(_tutorialId);
    ForgetIndicator();
    RequestClose();
}

void DecorationTutorialWindow::ForgetIndicator() {
    // -1 means no listener is held. The removal needs the button, so it comes before the reset.
    if (_indicatorButton && purchaseListener_ != -1)
        _indicatorButton->OnClick().RemoveListener(purchaseListener_);
    purchaseListener_ = -1;
    _indicatorButton.Reset();
    _targetIndicator.Reset();
    _indicatorFound = false;
}

void DecorationTutorialWindow::RemoveListeners() {
    TutorialWindowBase::RemoveListeners();
    ForgetIndicator();
}
