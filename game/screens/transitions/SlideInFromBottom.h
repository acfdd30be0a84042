#pragma once

#include "game/screens/transitions/SlideTransitionBase.h"

// Opens a window by sliding it up from below its place, overshooting a little at the end.
class SlideInFromBottom : public SlideTransitionBase {
public:
    SlideInFromBottom() : SlideTransitionBase(lumi::TransitionRole::In, lumi::Ease::OutBack) {}

    // The target is the window's root, which is the object this transition sits on.
    void Animate(lumi::Object& target, std::function<void()> whenDone) override;
};
