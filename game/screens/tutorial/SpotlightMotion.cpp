#include "game/screens/tutorial/SpotlightMotion.h"

#include "engine/core/Object.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace SpotlightMotion {

lumi::Vec2 CentreOf(const lumi::Object& object) {
    return object.Rect().WorldRect().Center();
}

void PlaceOver(lumi::Object& hole, const lumi::Object& target, lumi::Vec2 padding, bool copyRotation) {
    lumi::RectTransform& rect = hole.Rect();
    const lumi::Rect bounds = target.Rect().WorldRect();
    rect.SetSizeDelta(bounds.Size() + padding);
    rect.SetPosition(bounds.Center());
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
