#include "engine/window/FadeTransition.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace lumi {

FadeTransition::FadeTransition(TransitionRole role, float duration)
    : TweenTransition(role, duration, role == TransitionRole::In ? Ease::OutQuad : Ease::InQuad) {}

void FadeTransition::Animate(Object& target, std::function<void()> whenDone) {
    CanvasGroup* group = target.GetComponent<CanvasGroup>();
    if (!group)
        group = target.AddComponent<CanvasGroup>();
    const bool fadeIn = Role() == TransitionRole::In;
    if (fadeIn)
        group->SetAlpha(0);

    // The group lives as long as the target, and the tween, tied to the target, no longer.
    TweenHandle tween = Tween::To<float>([group] { return group->Alpha(); },
                                         [group](float alpha) { group->SetAlpha(alpha); }, fadeIn ? 1.f : 0.f,
                                         Duration());
    std::function<void()> restore;
    if (!fadeIn)
        restore = [group] { group->SetAlpha(1); };
    Play(tween, target, std::move(restore), std::move(whenDone));
}

}  // namespace lumi
