/*
 * Measures a window's resting and hidden positions once, then moves the window between two points
 * with a single tween whose id is kept in tweenId.
 */
#include "game/screens/transitions/SlideTransitionBase.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"

void SlideTransitionBase::InitializePositions() {
    if (isInitialized)
        return;
    // Pending layout is settled first; otherwise the place and height read below could be stale.
    GetScene().System<lumi::LayoutSystem>().RebuildDirty();
    lumi::RectTransform& rect = Rect();
    originalPosition = rect.AnchoredPosition();
    // A window 1000 high with the multiplier 1.2 hides 1200 lower, fully clear of its own place.
    const float distance = useWindowHeight ? rect.Size().y * slideDistanceMultiplier : manualSlideDistance;
    hiddenPosition = {originalPosition.x, originalPosition.y - distance};
    isInitialized = true;
}

void SlideTransitionBase::Stop() {
    lumi::Tween::Kill(tweenId);
    tweenId = -1;
}

void SlideTransitionBase::Slide(lumi::Vec2 from, lumi::Vec2 to, std::function<void()> whenDone) {
    Stop();
    lumi::RectTransform* rect = &Rect();
    lumi::TweenHandle tween =
        lumi::Tween::Value<lumi::Vec2>(from, to, animationDuration,
                                       [rect](lumi::Vec2 position) { rect->SetAnchoredPosition(position); })
            .SetEase(easeType)
            .SetTarget(&GetObject())
            .OnComplete([this, whenDone = std::move(whenDone)] {
                // Cleared before the callback, so a slide started by whenDone keeps its new id.
                tweenId = -1;
                if (whenDone)
                    whenDone();
            });
    tweenId = tween.Id();
}
