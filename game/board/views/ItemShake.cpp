/*
 * Runs one local move tween on a rectangle and holds it by reference until completion, so the
 * rectangle has to outlive the tween.
 */
#include "game/board/views/ItemShake.h"

#include "engine/tween/LoopType.h"
#include "engine/tween/RectTweens.h"
#include "engine/ui/RectTransform.h"

void ShakeItem(lumi::RectTransform& rect, lumi::Vec2 offset, float duration, int roundTrips) {
    const lumi::Vec2 seat{0, 0};
    auto move = lumi::Tweens::LocalMove(rect, seat + offset, duration).SetEase(lumi::Ease::Shake);
    if (roundTrips > 0)
        move.SetLoops(roundTrips, lumi::LoopType::Yoyo);
    move.OnComplete([&rect, seat] { rect.SetLocalPosition(seat); });
}
