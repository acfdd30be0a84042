#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/window/WindowTransition.h"

namespace lumi {
class RectTransform;
}

// A window that slides along the screen's height: in from below its laid-out place, or out to
// below it. The laid-out place is read at the first animation, after a layout pass, and the place
// below it is that place moved down by the window's height times the multiplier (or by the
// manual distance). A new slide cancels the running one; the running tween dies with the
// component.
class SlideTransitionBase : public lumi::WindowTransition {
public:
    float animationDuration = 0.5f;
    bool useWindowHeight = true;
    float slideDistanceMultiplier = 1.2f;
    float manualSlideDistance = 1000;
    lumi::Ease easeType;

    lumi::Vec2 OriginalPosition() const { return originalPosition; }
    lumi::Vec2 HiddenPosition() const { return hiddenPosition; }

    void Stop() override;

protected:
    SlideTransitionBase(lumi::TransitionRole role, lumi::Ease ease)
        : WindowTransition(role), easeType(ease) {}

    // Takes the two positions once.
    void InitializePositions();
    // Tweens the rectangle's anchored position from `from` to `to`, then calls whenDone.
    void Slide(lumi::Vec2 from, lumi::Vec2 to, std::function<void()> whenDone);

    lumi::Vec2 originalPosition;
    lumi::Vec2 hiddenPosition;
    int tweenId = -1;
    bool isInitialized = false;

    void OnDestroy() override { Stop(); }
};
