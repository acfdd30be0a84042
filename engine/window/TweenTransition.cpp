/*
 * Owns the id of the one running tween; Play replaces it, while Stop and destruction kill it.
 */
#include "engine/window/TweenTransition.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace lumi {

TweenTransition::TweenTransition(TransitionRole role, float duration, Ease ease)
    : WindowTransition(role), duration_(duration), ease_(ease) {}

bool TweenTransition::IsPlaying() const {
    return Tween::IsActive(tweenId_);
}

void TweenTransition::Stop() {
    Kill();
    // Restores even when no tween is running, because a finished out-transition leaves the window
    // away from rest.
    if (Role() == TransitionRole::Out && target_)
        Restore(*target_);
}

void TweenTransition::Kill() {
    Tween::Kill(tweenId_);
    tweenId_ = -1;
}

void TweenTransition::Play(TweenHandle tween, Object& target, std::function<void()> whenDone) {
    Kill();
    target_ = &target;
    tween.SetEase(ease_).SetTarget(&target).OnComplete([this, whenDone = std::move(whenDone)] {
        // Cleared before the callback, so that a whenDone that plays this transition again keeps
        // the new tween's id.
        tweenId_ = -1;
        if (whenDone)
            whenDone();
    });
    tweenId_ = tween.Id();
}

}  // namespace lumi
