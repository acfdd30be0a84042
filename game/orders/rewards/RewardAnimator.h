#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/orders/rewards/RewardIconInterfaces.h"

namespace lumi {
class CanvasGroup;
class Image;
class Object;
class TextBase;
}  // namespace lumi

// A fly-in reward icon: it shows a reward's icon and amount, and when told to fly it waits a
// moment, flies along a curve to its target and reports its arrival, then destroys itself. An
// icon that is gone or whose target vanished during that moment reports arrival without flying;
// one destroyed while flying reports itself lost instead, so whoever waits on it never hangs.
class RewardAnimator : public lumi::Component,
                       public IRewardTarget,
                       public IRewardDataProvider,
                       public IRewardScalable {
public:
    using Callback = std::function<void()>;

    // Set by the template; the canvas group is the object's own when none is set.
    lumi::Ref<lumi::Image> _iconImage;
    lumi::Ref<lumi::TextBase> _amountText;
    lumi::Ref<lumi::CanvasGroup> _canvasGroup;
    float _flyDuration = 0.8f;
    float _flyDelay = 0.1f;
    lumi::Ease _flyEase = lumi::Ease::InQuad;
    float _curveHeight = 150;
    float _impactScaleDuration = 0.2f;
    float _impactScaleAmount = 1.3f;

    bool IsAnimating() const { return _isAnimating; }
    lumi::CanvasGroup* Group() const { return _canvasGroup.Get(); }

    // Shows the reward: its icon, and "+amount" from an amount of 2 up.
    void SetupReward(std::shared_ptr<RewardData> rewardData);
    // Orders the flight; ignored (no callback ever) when a flight was already ordered or there is
    // no target. `onLost` runs instead of `onComplete` when the icon is destroyed mid-flight.
    void AnimateToTarget(lumi::Object* target, Callback onComplete, Callback onLost = {});
    // The target's pivot in the space of the icon's parent.
    lumi::Vec2 GetCanvasPosition(const lumi::Object& target) const;
    void StartFlyAnimation(lumi::Vec2 targetPosition);
    // The pulse on the target at arrival: up to 1.3 and back to 1.
    void CreateImpactEffect(lumi::Object* target) const;
    void CancelAnimation();

    void SetTarget(lumi::Object* target) override;
    lumi::Object* GetTarget() const override;
    std::shared_ptr<RewardData> GetRewardData() const override { return _rewardData; }
    void SetTargetScale(lumi::Vec2 scale) override { _targetScale = scale; }
    lumi::Vec2 GetTargetScale() const override { return _targetScale; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Flight { Idle, Waiting, Flying, Arrived };

    void OnReachTarget();

    Flight flight_ = Flight::Idle;
    bool _isAnimating = false;
    Callback _onAnimationComplete;
    Callback onLost_;
    lumi::Ref<lumi::Object> _storedTarget;
    std::shared_ptr<RewardData> _rewardData;
    lumi::Vec2 _targetScale{1, 1};
    const lumi::Vec2 _vectorOne{1, 1};
};
