/*
 * Runs one tutorial step from opening to completion. OnPropertiesSet resets the state, looks for
 * the target and decides whether the spotlight shows; Update then keeps the hole, instruction and
 * hand on that target until SendCompletion reports the step and asks to close. The hand is
 * separate from the rest of the spotlight: it appears through a delayed routine that checks the
 * state again after its wait. _tutorialCompleted is the shared stop flag, which the code here sets
 * before it calls SendCompletion, since SendCompletion neither tests nor sets it.
 */
#include "game/screens/tutorial/TutorialWindowBase.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "engine/window/WindowFrame.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "game/screens/tutorial/SpotlightMotion.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/screens/tutorial/TutorialManagerSignals.h"

namespace {

constexpr float kInstructionGap = 40;

}  // namespace

TutorialWindowBase::TutorialWindowBase(std::string tutorialId, std::string tutorialText)
    : _tutorialText(std::move(tutorialText)), _tutorialId(std::move(tutorialId)) {}

void TutorialWindowBase::AddListeners() {
    if (_holeButton)
        _holeButton->OnClick().AddListener([this] { OnHoleButtonClicked(); });
}

void TutorialWindowBase::RemoveListeners() {
    StopHandAnimation();
    StopHolePulse();
}

void TutorialWindowBase::OnPropertiesSet() {
    StopHandAnimation();
    StopHolePulse();
    _tutorialCompleted = false;
    // A pulse stopped halfway can leave the hole enlarged, so the scale goes back to 1 before
    // SetupHole starts a new pulse.
    if (_holeImage)
        _holeImage->GetObject().Rect().SetLocalScale({1, 1});
    if (_instructionText)
        _instructionText->SetText(_tutorialText);
    FindTarget();
    SetupHole();
    // Runs even when SetupHole gave up early: without a target TargetShown is false and the parts
    // are hidden.
    ShowSpotlight(TargetShown());
    // A replay the player cannot follow is skipped rather than left waiting.
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (!TargetTransform() && tutorial && tutorial->IsReplaying(_tutorialId)) {
        lumi::Log::Info(_tutorialId + ": nothing to show for a replayed step, skipping it");
        lumi::Ref<TutorialWindowBase> self(this);
        // The completion is handed to a delayed call instead of being sent while the properties
        // are still being set. The window may be gone or completed by the time it runs, so both
        // are tested again, and setting the flag first keeps the signal from going out twice.
        lumi::DelayedCalls::After(
            0,
            [self] {
                if (self && !self->_tutorialCompleted) {
                    self->_tutorialCompleted = true;
                    self->SendCompletion();
                }
            },
            &GetObject());
    }
}

void TutorialWindowBase::OnEnable() {
    StartRoutine(StartHandAnimationDelayed());
    // While a search is due, the hand routine started above normally ends without showing
    // anything; SearchUntilFound starts another once it has a target.
    if (!HoleTarget() && SearchInterval() > 0)
        StartRoutine(SearchUntilFound());
}

bool TutorialWindowBase::TargetShown() const {
    const lumi::Object* target = HoleTarget();
    return target && lumi::WindowFrame::OnScreen(*target);
}

bool TutorialWindowBase::FollowTargetShown() {
    const bool shown = TargetShown();
    // Acts only when visibility changes. Without this return the pulse and the hand delay would
    // start over every frame.
    if (shown == spotlightShown_)
        return shown;
    ShowSpotlight(shown);
    if (shown) {
        SetupHole();
        // ShowSpotlight(false) stopped the hand when the target went away, so it has to be started
        // again, with its usual delay.
        StartRoutine(StartHandAnimationDelayed());
    }
    return shown;
}

void TutorialWindowBase::OnDisable() {
    StopHandAnimation();
    StopHolePulse();
}

void TutorialWindowBase::Update() {
    // FollowTargetShown comes last because it changes the spotlight: a completed window, or one
    // with no target, must not reach it.
    if (_tutorialCompleted || !TargetTransform() || !FollowTargetShown())
        return;
    if (_holeRectTransform)
        UpdateHolePosition();
    if (_handAnimationObject && _handAnimationObject->ActiveSelf())
        UpdateHandPosition();
}

lumi::Routine TutorialWindowBase::SearchUntilFound() {
    ShowSpotlight(false);
    while (!HoleTarget() && !_tutorialCompleted) {
        // The wait comes before the lookup, so the first new look happens one SearchInterval after
        // the routine starts.
        co_await lumi::WaitForSeconds(SearchInterval());
        FindTarget();
    }
    // Completion also ends the loop above, and then the spotlight must not come up.
    if (_tutorialCompleted)
        co_return;
    SetupHole();
    ShowSpotlight(TargetShown());
    co_await StartHandAnimationDelayed();
}

// ---- The hole

void TutorialWindowBase::SetupHole() {
    if (!_holeImage || !HoleTarget()) {
        if (const std::string warning = SetupWarning(); !warning.empty())
            lumi::Log::Warning(warning);
        return;
    }
    if (_overlayImage)
        _overlayImage->SetRaycastTarget(SwallowsTouches());
    UpdateHolePosition();
    StartHolePulse();
}

void TutorialWindowBase::UpdateHolePosition() {
    lumi::Object* target = HoleTarget();
    if (!target || !_holeRectTransform)
        return;
    PlaceHole(*_holeRectTransform, *target, true);
    // Must follow PlaceHole: the instruction is placed from the hole's new rectangle, not from the
    // target's.
    PlaceInstruction(_holeRectTransform->Rect().WorldRect());
}

void TutorialWindowBase::PlaceHole(lumi::Object& hole, const lumi::Object& target, bool copyRotation) const {
    SpotlightMotion::PlaceOver(hole, target, _holePadding, copyRotation,
                               {GetObject().Rect().WorldRect(), _holePulseScale});
}

void TutorialWindowBase::UpdateHandPosition() {
    if (lumi::Object* target = TargetTransform(); target && _handAnimationObject)
        _handAnimationObject->Rect().SetPosition(SpotlightMotion::CentreOf(*target));
}

void TutorialWindowBase::StartHolePulse() {
    StopHolePulse();
    if (_holeImage)
        _holePulseTweenId = SpotlightMotion::StartPulse(_holeImage->GetObject(), _holePulseScale, _holePulseDuration);
}

void TutorialWindowBase::StopHolePulse() {
    SpotlightMotion::Stop(_holePulseTweenId);
}

std::vector<lumi::Object*> TutorialWindowBase::SpotlightParts() const {
    return {_overlayImage ? &_overlayImage->GetObject() : nullptr, _holeRectTransform.Get(), InstructionObject()};
}

void TutorialWindowBase::ShowSpotlight(bool shown) {
    spotlightShown_ = shown;
    // Parts a window does not have are null entries in the list and are skipped.
    for (lumi::Object* part : SpotlightParts()) {
        if (part)
            part->SetActive(shown);
    }
    if (!shown)
        StopHandAnimation();
    else
        lumi::Signals::Get<HideTooltipSignal>().Dispatch();
}

lumi::Object* TutorialWindowBase::InstructionObject() const {
    if (_instructionPanel)
        return _instructionPanel.Get();
    return _instructionText ? &_instructionText->GetObject() : nullptr;
}

void TutorialWindowBase::PlaceInstruction(const lumi::Rect& spotlit) {
    lumi::Object* instruction = InstructionObject();
    if (!instruction)
        return;
    const lumi::Rect spot = InstructionKeepsClearOf(spotlit);
    lumi::RectTransform& label = instruction->Rect();
    const lumi::Rect screen = GetObject().Rect().WorldRect();
    // World y grows upwards. On a screen from 0 to 1920 with a label 92 high, half is 46 + 40 = 86
    // and edge is 46 + 20 = 66. A spot at y 1500, 120 high, has its centre at 1560, above 960, so
    // the label goes to 1500 - 86 = 1414. A spot at y 100, 1700 high, would put it at 1886, and
    // the clamp brings it down to 1854.
    const float half = label.Size().y / 2 + kInstructionGap;
    const bool below = spot.Center().y > screen.Center().y;
    const float y = below ? spot.y - half : spot.y + spot.height + half;
    const float edge = label.Size().y / 2 + kInstructionGap / 2;
    label.SetPosition({screen.Center().x, std::clamp(y, screen.y + edge, screen.y + screen.height - edge)});
}

// ---- The hand

lumi::Routine TutorialWindowBase::StartHandAnimationDelayed() {
    lumi::Object* hand = _handAnimationObject.Get();
    if (!hand)
        co_return;
    hand->SetActive(false);
    co_await lumi::WaitForSeconds(_handAnimationDelay);
    // The step may have been completed, or its target hidden or lost, during the wait.
    if (!_tutorialCompleted && spotlightShown_ && CanStartHand())
        StartHandAnimation();
}

void TutorialWindowBase::StartHandAnimation() {
    if (!_handAnimationObject || !TargetTransform())
        return;
    // Overlapping delayed routines can both get here. Starting a second tap without stopping the
    // first would overwrite its id, and it could no longer be stopped.
    SpotlightMotion::Stop(_handAnimationTweenId);
    _handAnimationObject->SetActive(true);
    UpdateHandPosition();
    _handAnimationTweenId = SpotlightMotion::StartTap(*_handAnimationObject, _handTapScale, _handTapDuration);
}

void TutorialWindowBase::StopHandAnimation() {
    SpotlightMotion::Stop(_handAnimationTweenId);
    if (_handAnimationObject)
        _handAnimationObject->SetActive(false);
}

// ---- Completion

void TutorialWindowBase::SendCompletion() {
    StopHandAnimation();
    StopHolePulse();
    // Listeners get the signal before the window asks to close.
    lumi::Signals::Get<TutorialCompletedSignal>().Dispatch(_tutorialId);
    RequestClose();
}

lumi::Routine TutorialWindowBase::CompleteTutorialDelayed(float seconds) {
    co_await lumi::WaitForSeconds(seconds);
    if (_tutorialCompleted)
        co_return;
    _tutorialCompleted = true;
    SendCompletion();
}

lumi::Routine TutorialWindowBase::SendCompletionAfter(float seconds) {
    // Does not look at the flag after the wait, unlike CompleteTutorialDelayed, so each call sends
    // the signal once more.
    co_await lumi::WaitForSeconds(seconds);
    SendCompletion();
}

void TutorialWindowBase::ForwardTap(lumi::Button* button, const std::string& logPrefix) {
    if (!button)
        return;
    // The click event is invoked directly below, so whether the button takes taps is checked here
    // first.
    if (!button->IsInteractable()) {
        lumi::Log::Info(logPrefix + ": the button does not take taps now; the tap is not passed on");
        return;
    }
    button->OnClick().Invoke();
}
