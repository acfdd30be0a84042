#pragma once

#include "engine/window/TweenTransition.h"

namespace lumi {

// Fades the window through the alpha of a canvas group on its root (added when missing):
// In from transparent to opaque, Out from where it stands to transparent. A window that has
// faded out gets its alpha back once hidden, so that it opens visible without an in-fade.
class FadeTransition : public TweenTransition {
public:
    explicit FadeTransition(TransitionRole role, float duration = 0.25f);

    void Animate(Object& target, std::function<void()> whenDone) override;
};

}  // namespace lumi
