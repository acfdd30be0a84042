#include "game/screens/tutorial/DecorationTutorialWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/signal/Signal.h"
#include "engine/ui/TextBase.h"
#include "game/screens/tutorial/TutorialManagerSignals.h"
#include "game/screens/ui/UITargetRegistry.h"

using lumi::Log;

DecorationTutorialWindow::DecorationTutorialWindow()
    : TutorialWindowBase("DecorationTutorialWindow", "Tap to decorate your home!") {}

// Opening only sets the text; the search starts when the window shows.
void DecorationTutorialWindow::OnPropertiesSet() {
    StopHandAnimation();
    StopHolePulse();
    ForgetIndicator();
    _tutorialCompleted = false;
    ShowOverlay(false);
    ShowInstruction(false);
    if (_instructionText)
        _instructionText->SetText(_tutorialText);
}

void DecorationTutorialWindow::OnEnable() {
    StartRoutine(FindIndicatorLoop());
}

lumi::Routine DecorationTutorialWindow::FindIndicatorLoop() {
    while (!_indicatorFound && !_tutorialCompleted) {
        if (TryFindIndicator()) {
            _indicatorFound = true;
            ShowOverlay(true);
            ShowInstruction(true);
            SetupHole();
            co_await StartHandAnimationDelayed();
            co_return;
        }
        co_await lumi::WaitForSeconds(_checkInterval);
    }
}

bool DecorationTutorialWindow::TryFindIndicator() {
    const UITargetRegistry* targets = UITargetRegistry::Instance();
    lumi::Object* indicator = nullptr;
    if (!targets || !targets->TryGetTarget(kIndicatorKey, indicator) || !indicator->ActiveInHierarchy())
        return false;
    _targetIndicator = indicator;
    Log::Info("DecorationTutorialWindow: Found decoration indicator");
    _indicatorButton = indicator->GetComponent<lumi::Button>();
    if (_indicatorButton)
        purchaseListener_ = _indicatorButton->OnClick().AddListener([this] { OnDecorationPurchased(); });
    return true;
}

void DecorationTutorialWindow::OnDecorationPurchased() {
    if (_tutorialCompleted)
        return;
    Log::Info("DecorationTutorialWindow: Decoration purchased, completing tutorial!");
    _tutorialCompleted = true;
    StopHandAnimation();
    StopHolePulse();
    lumi::Signals::Get<TutorialCompletedSignal>().Dispatch(_tutorialId);
    ForgetIndicator();
    RequestClose();
}

void DecorationTutorialWindow::ForgetIndicator() {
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
