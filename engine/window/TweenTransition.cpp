#include "engine/window/TweenTransition.h"

#include <utility>

#include "engine/tween/Tween.h"

namespace lumi {

TweenTransition::TweenTransition(TransitionRole role, float duration, Ease ease)
    : WindowTransition(role), duration_(duration), ease_(ease) {}

bool TweenTransition::IsPlaying() const {
    return Tween::IsActive(tweenId_);
}

void TweenTransition::Stop() {
    Tween::Kill(tweenId_);
    tweenId_ = -1;
}

void TweenTransition::Play(TweenHandle tween, Object& target, std::function<void()> settle,
                           std::function<void()> whenDone) {
    Stop();
    tween.SetEase(ease_).SetTarget(&target).OnComplete(
        [this, settle = std::move(settle), whenDone = std::move(whenDone)] {
            tweenId_ = -1;
            if (settle)
                settle();
            if (whenDone)
                whenDone();
        });
    tweenId_ = tween.Id();
}

}  // namespace lumi
