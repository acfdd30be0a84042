/*
 * Turns a role into a start alpha, an end alpha and an ease, and leaves running and stopping the
 * tween to TweenTransition.
 */
#include "engine/window/FadeTransition.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace lumi {

FadeTransition::FadeTransition(TransitionRole role, float duration)
    : TweenTransition(role, duration, role == TransitionRole::In ? Ease::OutQuad : Ease::InQuad) {}

void FadeTransition::Animate(Object& target, std::function<void()> whenDone) {
    CanvasGroup* group = target.GetComponent<CanvasGroup>();
    if (!group)
        group = target.AddComponent<CanvasGroup>();
    const bool fadeIn = Role() == TransitionRole::In;
    // Only In sets a start value. Out goes on from the current alpha, so a window closed at 0.4
    // fades from 0.4 without a jump.
    if (fadeIn)
        group->SetAlpha(0);
    Play(Tweens::Fade(*group, fadeIn ? 1.f : 0.f, Duration()), target, std::move(whenDone));
}

void FadeTransition::Restore(Object& target) {
    if (CanvasGroup* group = target.GetComponent<CanvasGroup>())
        group->SetAlpha(1);
}

}  // namespace lumi
