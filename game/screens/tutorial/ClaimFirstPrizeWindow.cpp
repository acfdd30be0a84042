/*
 * Runs the prize lesson from finding the stack to reporting completion. The tap handler starts the
 * hole's vanishing, the real collection and the delayed completion together, so the collection
 * doesn't wait for the animation.
 */
#include "game/screens/tutorial/ClaimFirstPrizeWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/storage/prizes/PrizeQueue.h"

using lumi::Log;

ClaimFirstPrizeWindow::ClaimFirstPrizeWindow()
    : KeyedButtonTutorialWindow("ClaimFirstPrizeWindow", "Tap to collect your prize!", "PrizeButton",
                                {"ClaimFirstPrize", "prize button", "ClaimFirstPrize: Prize collected via hole button!"}) {}

void ClaimFirstPrizeWindow::FindTarget() {
    KeyedButtonTutorialWindow::FindTarget();
    // A button already known is kept; otherwise the search goes from the target up through its
    // ancestors.
    if (_buttonTransform && !_button) {
        _button = _buttonTransform->GetComponentInParent<lumi::Button>();
        if (_button)
            Log::Info("ClaimFirstPrize: Found prize button successfully");
    }
}

// The stack's button, or the stack itself when it takes its taps without one.
lumi::Object* ClaimFirstPrizeWindow::HoleTarget() const {
    return _button ? &_button->GetObject() : _buttonTransform.Get();
}

void ClaimFirstPrizeWindow::OnHoleButtonClicked() {
    if (_tutorialCompleted)
        return;
    Log::Info(lines_.clicked);
    // Set before anything else starts, so a second tap during the delay can't collect another
    // prize.
    _tutorialCompleted = true;
    StopHandAnimation();
    // The pulse has to end first, since it and the shrinking both drive the hole's scale.
    StopHolePulse();
    AnimatePrizeCollection();
    TriggerRealPrizeCollection();
    StartRoutine(CompleteTutorialDelayed());
}

void ClaimFirstPrizeWindow::AnimatePrizeCollection() {
    if (!_holeImage)
        return;
    lumi::Object& hole = _holeImage->GetObject();
    lumi::Tweens::Scale(hole.Rect(), 0.f, _prizeCollectAnimationDuration).SetEase(lumi::Ease::InBack);
    // The fade is an extra that needs a canvas group; without one the hole just shrinks.
    if (auto* group = hole.GetComponent<lumi::CanvasGroup>())
        lumi::Tweens::Fade(*group, 0, _prizeCollectAnimationDuration).SetEase(lumi::Ease::InQuad);
}

void ClaimFirstPrizeWindow::TriggerRealPrizeCollection() {
    PrizeQueue* prizes = PrizeQueue::Instance();
    if (!prizes) {
        Log::Error("ClaimFirstPrize: PrizeQueue.Instance is null!");
        return;
    }
    // A failed collection is only logged; the routine the caller starts next completes the lesson
    // regardless.
    if (prizes->CollectTopPrize())
        Log::Info("ClaimFirstPrize: Successfully collected real prize");
    else
        Log::Warning("ClaimFirstPrize: Failed to collect real prize - board might be full");
}

lumi::Routine ClaimFirstPrizeWindow::CompleteTutorialDelayed() {
    // Waits a little past the animation: 0.5 + 0.2 = 0.7 s by default.
    co_await lumi::WaitForSeconds(_prizeCollectAnimationDuration + 0.2f);
    CompleteTutorial();
}

void ClaimFirstPrizeWindow::CompleteTutorial() {
    Log::Info("ClaimFirstPrize: Tutorial completed");
    SendCompletion();
}
