#pragma once

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/window/WindowTransition.h"

namespace lumi {

class Object;

// A window transition played by one tween at a time, with a duration and an ease. Animating
// again, stopping, or destroying the component kills the running tween without its end.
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

    // Plays the tween (made by the caller, to be eased here) tied to the target, in place of a
    // running one; once it ends, settle runs (when given), then whenDone.
    void Play(TweenHandle tween, Object& target, std::function<void()> settle, std::function<void()> whenDone);

    void OnDestroy() override { Stop(); }

private:
    float duration_;
    Ease ease_;
    int tweenId_ = -1;
};

}  // namespace lumi
