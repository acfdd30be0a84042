/*
 * Drives a spotlight with two holes and a hand that drags from the first target to the second.
 * SetupHole shows, places and pulses the holes; Update then keeps them on their targets. The
 * spotlight needs both targets: with either missing, setup hides it and Update does nothing.
 */
#include "game/screens/tutorial/DragTutorialWindow.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/WindowFrame.h"
#include "game/screens/tutorial/SpotlightMotion.h"

void DragTutorialWindow::SetupHole() {
    if (!FirstTarget() || !SecondTarget()) {
        if (const std::string warning = SetupWarning(); !warning.empty())
            lumi::Log::Warning(warning);
        ShowSpotlight(false);
        return;
    }
    ShowSpotlight(TargetShown());
    if (_overlayImage)
        _overlayImage->SetRaycastTarget(SwallowsTouches());
    UpdateHolePositions();
    // Comes last because placing can switch a hole off, and StartHolePulse skips holes that are
    // off.
    StartHolePulse();
}

std::vector<lumi::Object*> DragTutorialWindow::SpotlightParts() const {
    // Entries may be null. The hand isn't listed, as its own start and stop methods switch it.
    return {_overlayImage ? &_overlayImage->GetObject() : nullptr, _firstHoleRectTransform.Get(),
            _secondHoleRectTransform.Get(), InstructionObject()};
}

bool DragTutorialWindow::TargetShown() const {
    return FirstTarget() && SecondTarget() && lumi::WindowFrame::OnScreen(*FirstTarget()) &&
           lumi::WindowFrame::OnScreen(*SecondTarget());
}

void DragTutorialWindow::Update() {
    // FollowTargetShown stands last, so it is only asked while the lesson is running and both
    // targets exist.
    if (_tutorialCompleted || !FirstTarget() || !SecondTarget() || !FollowTargetShown())
        return;
    UpdateHolePositions();
}

// A hole whose target is gone is hidden.
void DragTutorialWindow::UpdateHolePositions() {
    auto place = [this](const lumi::Ref<lumi::Object>& hole, const lumi::Ref<lumi::Image>& image,
                        lumi::Object* target, bool rotation) {
        if (hole && target)
            PlaceHole(*hole, *target, rotation);
        else if (image)
            image->GetObject().SetActive(false);
    };
    place(_firstHoleRectTransform, _firstHoleImage, FirstTarget(), false);
    // Only the second hole may take on its target's rotation.
    place(_secondHoleRectTransform, _secondHoleImage, SecondTarget(), CopiesSecondRotation());
    if (_firstHoleRectTransform && _secondHoleRectTransform) {
        // The text is placed by both holes together: holes spanning (0, 0) to (100, 100) and (300,
        // 200) to (400, 300) give the rectangle (0, 0) to (400, 300).
        const std::array<lumi::Vec2, 4> corners = {
            _firstHoleRectTransform->Rect().WorldRect().Min(), _firstHoleRectTransform->Rect().WorldRect().Max(),
            _secondHoleRectTransform->Rect().WorldRect().Min(), _secondHoleRectTransform->Rect().WorldRect().Max()};
        PlaceInstruction(lumi::Rect::Enclosing(corners));
    }
}

void DragTutorialWindow::StartHolePulse() {
    // Ends running pulses so that two never work on the same hole.
    StopHolePulse();
    if (_firstHoleImage && _firstHoleImage->GetObject().ActiveSelf()) {
        // Starts from full size, whatever scale an interrupted pulse left behind.
        _firstHoleImage->GetObject().Rect().SetLocalScale({1, 1});
        _firstHolePulseTweenId = SpotlightMotion::StartPulse(_firstHoleImage->GetObject(), _holePulseScale, _holePulseDuration);
    }
    if (_secondHoleImage && _secondHoleImage->GetObject().ActiveSelf()) {
        _secondHoleImage->GetObject().Rect().SetLocalScale({1, 1});
        _secondHolePulseTweenId =
            SpotlightMotion::StartPulse(_secondHoleImage->GetObject(), _holePulseScale, _holePulseDuration);
    }
}

void DragTutorialWindow::StopHolePulse() {
    SpotlightMotion::Stop(_firstHolePulseTweenId);
    SpotlightMotion::Stop(_secondHolePulseTweenId);
}

void DragTutorialWindow::StartHandAnimation() {
    lumi::Object* from = FirstTarget();
    lumi::Object* to = SecondTarget();
    if (!_handAnimationObject || !from || !to) {
        // Without both ends there is no path to drag along, so the hand is hidden.
        if (_handAnimationObject)
            _handAnimationObject->SetActive(false);
        return;
    }
    SpotlightMotion::Stop(_handDragTweenId);
    _handAnimationObject->SetActive(true);
    // The two centres are read once, here, so this drag keeps its path even if the targets move.
    _handDragTweenId = SpotlightMotion::StartDrag(*_handAnimationObject, SpotlightMotion::CentreOf(*from),
                                                  SpotlightMotion::CentreOf(*to), _handDragDuration);
}

void DragTutorialWindow::StopHandAnimation() {
    SpotlightMotion::Stop(_handDragTweenId);
    if (_handAnimationObject)
        _handAnimationObject->SetActive(false);
}
