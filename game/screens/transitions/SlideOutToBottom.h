#pragma once

#include "game/screens/transitions/SlideTransitionBase.h"

// Closes a window by sliding it down out of sight from where it stands, pulling back first.
class SlideOutToBottom : public SlideTransitionBase {
public:
    SlideOutToBottom() : SlideTransitionBase(lumi::TransitionRole::Out, lumi::Ease::InBack) {}

    // The target is the window's root, which is the object this transition sits on.
    void Animate(lumi::Object& target, std::function<void()> whenDone) override;
};
