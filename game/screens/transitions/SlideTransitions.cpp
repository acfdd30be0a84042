/*
 * Both slides measure the positions first, then hand the move to the base class.
 */
#include "engine/ui/RectTransform.h"
#include "game/screens/transitions/SlideInFromBottom.h"
#include "game/screens/transitions/SlideOutToBottom.h"

void SlideInFromBottom::Animate(lumi::Object& /*target*/, std::function<void()> whenDone) {
    InitializePositions();
    // Placed below at once, so the window isn't seen at its resting place before the tween's first
    // step.
    Rect().SetAnchoredPosition(hiddenPosition);
    Slide(hiddenPosition, originalPosition, std::move(whenDone));
}

void SlideOutToBottom::Animate(lumi::Object& /*target*/, std::function<void()> whenDone) {
    InitializePositions();
    Slide(Rect().AnchoredPosition(), hiddenPosition, std::move(whenDone));
}
