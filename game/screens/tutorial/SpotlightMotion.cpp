#include "game/screens/tutorial/SpotlightMotion.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace SpotlightMotion {

lumi::Vec2 CentreOf(const lumi::Object& object) {
    return object.Rect().WorldRect().Center();
}

namespace {

// The gap kept between a hole's outline and the screen's edge.
constexpr float kEdgeMargin = 4;

// One axis of a hole: its centre and half its length, grown by `scale` at the top of its pulse,
// kept within [low, high] by keeping to the part of it that lies inside.
void KeepWithin(float& centre, float& half, float scale, float low, float high) {
    const float from = std::max(centre - half * scale, low);
    const float to = std::min(centre + half * scale, high);
    if (from == centre - half * scale && to == centre + half * scale)
        return;
    if (to <= from)
        return;  // the target is off the screen: the hole follows it there
    centre = (from + to) / 2;
    half = (to - from) / 2 / scale;
}

}  // namespace

void PlaceOver(lumi::Object& hole, const lumi::Object& target, lumi::Vec2 padding, bool copyRotation,
               const HoleBounds& bounds) {
    lumi::RectTransform& rect = hole.Rect();
    const lumi::Rect spot = target.Rect().WorldRect();
    lumi::Vec2 centre = spot.Center();
    lumi::Vec2 half = (spot.Size() + padding) / 2;
    const lumi::Rect& screen = bounds.screen;
    KeepWithin(centre.x, half.x, bounds.pulseScale, screen.x + kEdgeMargin, screen.x + screen.width - kEdgeMargin);
    KeepWithin(centre.y, half.y, bounds.pulseScale, screen.y + kEdgeMargin, screen.y + screen.height - kEdgeMargin);
    rect.SetSizeDelta(half * 2);
    rect.SetPosition(centre);
    if (copyRotation)
        rect.SetRotation(target.Rect().WorldRotation());
}

int StartPulse(lumi::Object& hole, float scale, float duration) {
    return lumi::Tweens::Scale(hole.Rect(), scale, duration)
        .SetEase(lumi::Ease::InOutSine)
        .SetLoops(-1, lumi::LoopType::Yoyo)
        .Id();
}

int StartTap(lumi::Object& hand, float scale, float duration) {
    hand.Rect().SetLocalScale({1, 1});
    return lumi::Tweens::Scale(hand.Rect(), scale, duration * 0.5f)
        .SetEase(lumi::Ease::InOutSine)
        .SetLoops(-1, lumi::LoopType::Yoyo)
        .Id();
}

int StartDrag(lumi::Object& hand, lumi::Vec2 from, lumi::Vec2 to, float duration) {
    hand.Rect().SetPosition(from);
    return lumi::Tweens::Move(hand.Rect(), to, duration)
        .SetEase(lumi::Ease::InOutQuad)
        .SetLoops(-1, lumi::LoopType::Yoyo)
        .Id();
}

void Stop(int& tweenId) {
    if (tweenId == -1)
        return;
    lumi::Tween::Kill(tweenId);
    tweenId = -1;
}

}  // namespace SpotlightMotion
