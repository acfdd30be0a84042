/*
 * Carries a reward icon through its flight: AnimateToTarget waits out a delay, StartFlyAnimation
 * runs the curve, and OnReachTarget reports and destroys the icon. The Flight state decides who
 * reports the end. While the icon waits, the delayed call does so even if the icon is gone; once
 * it flies, its own completion or OnDestroy does.
 */
#include "game/orders/rewards/RewardAnimator.h"

#include <array>
#include <utility>

#include "engine/core/Object.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/text/Format.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "game/orders/rewards/RewardData.h"
#include "game/orders/rewards/ShownBalances.h"

using lumi::Vec2;
namespace Tweens = lumi::Tweens;

void RewardAnimator::Awake() {
    if (!_canvasGroup)
        _canvasGroup = GetObject().GetComponent<lumi::CanvasGroup>();
}

void RewardAnimator::SetupReward(std::shared_ptr<RewardData> rewardData) {
    _rewardData = std::move(rewardData);
    if (!_rewardData)
        return;
    // Only stored, not applied to the rect: whoever animates the icon's appearance reads it
    // through GetTargetScale.
    _targetScale = _vectorOne * _rewardData->scale;
    if (_iconImage)
        _iconImage->SetSprite(_rewardData->icon);
    if (_amountText) {
        const bool shown = _rewardData->amount >= 2;
        _amountText->GetObject().SetActive(shown);
        if (shown)
            _amountText->SetText(lumi::Format("+{0}", _rewardData->amount));
    }
}

void RewardAnimator::SetTarget(lumi::Object* target) {
    _storedTarget = target;
}

lumi::Object* RewardAnimator::GetTarget() const {
    return _storedTarget.Get();
}

void RewardAnimator::AnimateToTarget(lumi::Object* target, Callback onComplete, Callback onLost) {
    if (_isAnimating || !target)
        return;
    // Copied rather than moved, because the delayed call below takes its own copy for the cases
    // where the icon never flies.
    _onAnimationComplete = onComplete;
    onLost_ = std::move(onLost);
    _isAnimating = true;
    flight_ = Flight::Waiting;
    lumi::Ref<RewardAnimator> self(this);
    lumi::Ref<lumi::Object> goal(target);
    // Not tied to the icon: it reports even when the icon is gone by then.
    lumi::DelayedCalls::After(_flyDelay, [self, goal, onComplete = std::move(onComplete)] {
        if (!self || !self->GetObject().ActiveInHierarchy()) {
            if (onComplete)
                onComplete();
            return;
        }
        if (!goal) {
            // Marks the flight as over before reporting, so the Destroy below does not also report
            // a loss.
            self->_isAnimating = false;
            self->flight_ = Flight::Arrived;
            if (onComplete)
                onComplete();
            lumi::Object::Destroy(&self->GetObject());
            return;
        }
        self->StartFlyAnimation(self->GetCanvasPosition(*goal));
    });
}

Vec2 RewardAnimator::GetCanvasPosition(const lumi::Object& target) const {
    const Vec2 world = target.Rect().Position();
    lumi::Object* parent = GetObject().Parent();
    // An icon without a parent uses the world position as it is.
    Vec2 local = world;
    if (parent)
        parent->Rect().InverseTransformPoint(world, local);
    return local;
}

void RewardAnimator::StartFlyAnimation(Vec2 targetPosition) {
    flight_ = Flight::Flying;
    const Vec2 start = Rect().LocalPosition();
    const Vec2 d = targetPosition - start;
    // The curve bulges upwards, more at its first control point. From (0, 0) to (100, 200) with a
    // height of 150, the controls are (33, 216) and (66, 207).
    const float h = _curveHeight;
    // Written as the tween reads a path: start, end control, start control, end.
    const std::array<Vec2, 4> path{start, Vec2{start.x + 0.33f * d.x, start.y + 0.33f * d.y + h},
                                   Vec2{start.x + 0.66f * d.x, start.y + 0.66f * d.y + 0.5f * h},
                                   targetPosition};
    Tweens::LocalPath(Rect(), path, _flyDuration).SetEase(_flyEase).OnComplete([this] { OnReachTarget(); });
}

void RewardAnimator::OnReachTarget() {
    _isAnimating = false;
    // Leaves the Flying state before the callback runs, so an icon destroyed from here on is not
    // reported lost as well.
    flight_ = Flight::Arrived;
    if (_onAnimationComplete)
        _onAnimationComplete();
    lumi::Object::Destroy(&GetObject());
}

void RewardAnimator::CreateImpactEffect(lumi::Object* target) const {
    if (!target)
        return;
    lumi::RectTransform& rect = target->Rect();
    // Half the time goes up and half comes back, 0.1 s each by default.
    const float half = _impactScaleDuration * 0.5f;
    const Vec2 rest = _vectorOne;
    Tweens::Scale(rect, _vectorOne * _impactScaleAmount, half)
        .SetEase(lumi::Ease::OutQuad)
        .OnComplete([&rect, rest, half] { Tweens::Scale(rect, rest, half).SetEase(lumi::Ease::InQuad); });
}

void RewardAnimator::CancelAnimation() {
    if (!_isAnimating)
        return;
    lumi::Tween::KillAll(&GetObject());
    _isAnimating = false;
}

void RewardAnimator::OnDestroy() {
    // Only a flying icon is lost: a waiting one is still reported by its delayed call, and an
    // arrived one has already reported. CancelAnimation leaves flight_ alone, so a flight
    // cancelled earlier also counts as lost.
    const bool lost = flight_ == Flight::Flying;
    CancelAnimation();
    // However it ends, its counter no longer waits for it.
    if (_rewardData)
        ShownBalances::Release(*_rewardData);
    flight_ = Flight::Idle;
    if (lost && onLost_)
        onLost_();
}
