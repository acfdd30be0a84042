/*
 * Builds tweens that act on a RectTransform through pointers to its member functions. The public
 * functions choose the accessors and pass them to Drive for a plain value or to Follow for a path,
 * while Rotate makes its own tween because it has to adjust the starting angle. SetTarget ties
 * each tween to the rect's object, which is what Tween::KillAll goes by. The callbacks keep a
 * reference to the rect, so it must outlive their last call.
 */
#include "engine/tween/RectTweens.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace lumi::Tweens {
namespace {

using VecGetter = Vec2 (RectTransform::*)() const;
using VecSetter = void (RectTransform::*)(Vec2);

TweenHandle Drive(RectTransform& rect, VecGetter get, VecSetter set, Vec2 end, float duration) {
    // The getter is handed over rather than called here, so the start value is not fixed when the
    // tween is made.
    return Tween::To<Vec2>([&rect, get] { return (rect.*get)(); }, [&rect, set](Vec2 v) { (rect.*set)(v); },
                           end, duration)
        .SetTarget(&rect.GetObject());
}

TweenHandle Follow(RectTransform& rect, VecSetter set, const std::array<Vec2, 4>& points, float duration) {
    // There is no getter: the path begins at points[0], wherever the rect stands at the time.
    return Tween::Path([&rect, set](Vec2 v) { (rect.*set)(v); }, points, duration)
        .SetTarget(&rect.GetObject());
}

// The angle equal to `degrees` that lies within half a turn of `reference`.
float NearestEquivalent(float degrees, float reference) {
    // std::remainder gives -180 to 180. For a rotation of 350 and an end of 10 it gives -20, so
    // the start becomes -10 and the turn is 20 degrees, not 340.
    return reference + std::remainder(degrees - reference, 360.f);
}

}  // namespace

TweenHandle Move(RectTransform& rect, Vec2 end, float duration) {
    return Drive(rect, &RectTransform::Position, &RectTransform::SetPosition, end, duration);
}

TweenHandle LocalMove(RectTransform& rect, Vec2 end, float duration) {
    return Drive(rect, &RectTransform::LocalPosition, &RectTransform::SetLocalPosition, end, duration);
}

TweenHandle AnchoredMove(RectTransform& rect, Vec2 end, float duration) {
    return Drive(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

TweenHandle Scale(RectTransform& rect, Vec2 end, float duration) {
    return Drive(rect, &RectTransform::LocalScale, &RectTransform::SetLocalScale, end, duration);
}

TweenHandle Scale(RectTransform& rect, float end, float duration) {
    return Scale(rect, Vec2{end, end}, duration);
}

TweenHandle Rotate(RectTransform& rect, float endDegrees, float duration) {
    // The start is shifted rather than the end, so the tween finishes on endDegrees exactly as
    // given.
    return Tween::To<float>([&rect, endDegrees] { return NearestEquivalent(rect.Rotation(), endDegrees); },
                            [&rect](float degrees) { rect.SetRotation(degrees); }, endDegrees, duration)
        .SetTarget(&rect.GetObject());
}

TweenHandle Path(RectTransform& rect, const std::array<Vec2, 4>& points, float duration) {
    return Follow(rect, &RectTransform::SetPosition, points, duration);
}

TweenHandle LocalPath(RectTransform& rect, const std::array<Vec2, 4>& points, float duration) {
    return Follow(rect, &RectTransform::SetLocalPosition, points, duration);
}

}  // namespace lumi::Tweens
