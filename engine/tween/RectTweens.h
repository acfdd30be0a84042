#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace lumi {

class RectTransform;

// Tweens of a rect transform, each tied to the rect's object and starting from the value the
// rect has when the tween starts.
namespace Tweens {

// World (screen) position of the pivot.
TweenHandle Move(RectTransform& rect, Vec2 end, float duration);
// Position of the pivot in the parent's space.
TweenHandle LocalMove(RectTransform& rect, Vec2 end, float duration);
TweenHandle AnchoredMove(RectTransform& rect, Vec2 end, float duration);
TweenHandle Scale(RectTransform& rect, Vec2 end, float duration);
TweenHandle Scale(RectTransform& rect, float end, float duration);
// To a z angle in degrees, turning the shorter way round.
TweenHandle Rotate(RectTransform& rect, float endDegrees, float duration);
// Along a curved path (see Tween::Path) in world space, or in the parent's space.
TweenHandle Path(RectTransform& rect, const std::array<Vec2, 4>& points, float duration);
TweenHandle LocalPath(RectTransform& rect, const std::array<Vec2, 4>& points, float duration);

}  // namespace Tweens
}  // namespace lumi
