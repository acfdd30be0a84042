/*
 * Moves a window between its rest position and a point off one edge, through the single tween that
 * TweenTransition runs. The rest position is recorded once and serves both as the base of the
 * offset and as the place Restore returns to.
 */
#include "engine/window/SlideTransition.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/tween/RectTweens.h"
#include "engine/ui/RectTransform.h"

namespace lumi {

SlideTransition::SlideTransition(TransitionRole role, SlideEdge edge, float duration)
    : TweenTransition(role, duration, role == TransitionRole::In ? Ease::OutCubic : Ease::InCubic),
      edge_(edge) {}

Vec2 SlideTransition::Offset(const RectTransform& rect) const {
    const bool vertical = edge_ == SlideEdge::Bottom || edge_ == SlideEdge::Top;
    // With a 1080 high window and Bottom, the default distance gives (0, -1080); a distance of 200
    // gives (0, -200).
    const float distance = distance_ > 0 ? distance_ : (vertical ? rect.Size().y : rect.Size().x);
    switch (edge_) {
        case SlideEdge::Bottom:
            return {0, -distance};
        case SlideEdge::Top:
            return {0, distance};
        case SlideEdge::Left:
            return {-distance, 0};
        case SlideEdge::Right:
            return {distance, 0};
    }
    return {};
}

void SlideTransition::Animate(Object& target, std::function<void()> whenDone) {
    RectTransform& rect = target.Rect();
    // Read only the first time: a later animation may begin while the window is displaced, and
    // that position must not become the rest.
    if (!rest_)
        rest_ = rect.AnchoredPosition();
    const Vec2 rest = *rest_;
    const Vec2 away = rest + Offset(rect);

    if (Role() == TransitionRole::In)
        rect.SetAnchoredPosition(away);
    Play(Tweens::AnchoredMove(rect, Role() == TransitionRole::In ? rest : away, Duration()), target,
         std::move(whenDone));
}

void SlideTransition::Restore(Object& target) {
    // Before the first animation there is no recorded rest, and the window is left where it is.
    if (rest_)
        target.Rect().SetAnchoredPosition(*rest_);
}

}  // namespace lumi
