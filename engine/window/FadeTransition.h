#pragma once

#include "engine/window/TweenTransition.h"

namespace lumi {

// Fades the window through the alpha of a canvas group on its root (added when missing):
// In from transparent to opaque, Out from where it stands to transparent.
class FadeTransition : public TweenTransition {
public:
    explicit FadeTransition(TransitionRole role, float duration = 0.25f);

    void Animate(Object& target, std::function<void()> whenDone) override;

protected:
    void Restore(Object& target) override;
};

}  // namespace lumi
