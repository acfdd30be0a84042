#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/window/WindowTransition.h"

namespace lumi {

class Object;

// A window transition played by one tween at a time, with a duration and an ease. Animating
// again kills the running tween without its end. An out-transition leaves the window as it ends
// (transparent, off the screen) and, when stopped (as the frame does when it opens the window
// again), puts the window back at rest, so that it reopens in place even without an in-transition.
class TweenTransition : public WindowTransition {
public:
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    Ease GetEase() const { return ease_; }
    void SetEase(Ease ease) { ease_ = ease; }

    bool IsPlaying() const;
    void Stop() override;

protected:
    TweenTransition(TransitionRole role, float duration, Ease ease);

    // Plays the tween (made by the caller, eased here) tied to the target, in place of a running
    // one; whenDone runs once it has ended.
    void Play(TweenHandle tween, Object& target, std::function<void()> whenDone);
    // Puts the target back as it stands at rest (called for out-transitions only).
    virtual void Restore(Object& target) = 0;

    void OnDestroy() override { Kill(); }

private:
    void Kill();

    float duration_;
    Ease ease_;
    int tweenId_ = -1;
    Ref<Object> target_;
};

}  // namespace lumi
