#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/orders/rewards/RewardIconInterfaces.h"

namespace lumi {
class CanvasGroup;
class Image;
class TextBase;
}  // namespace lumi

// A claim pop: a reward shown where it was claimed. It grows in, floats up and fades out, then
// calls back, lets its counter catch up with the reward (paid when it was claimed) and destroys
// itself. A pop destroyed before its end reports itself lost instead.
class ClaimRewardAnimator : public lumi::Component, public IRewardDataProvider {
public:
    using Callback = std::function<void()>;

    // Set by the template; the canvas group is the object's own when none is set.
    lumi::Ref<lumi::Image> _iconImage;
    lumi::Ref<lumi::TextBase> _amountText;
    lumi::Ref<lumi::CanvasGroup> _canvasGroup;
    float _floatDistance = 100;
    float _floatDuration = 1.2f;
    lumi::Ease _floatEase = lumi::Ease::OutQuad;
    float _fadeOutDelay = 0.6f;
    float _fadeOutDuration = 0.6f;
    float _scalePopDuration = 0.3f;
    float _scalePopAmount = 1.2f;  // kept for the template; nothing reads it
    bool _randomizeDirection = true;
    float _horizontalSpread = 30;

    bool IsAnimating() const { return _isAnimating; }

    // Shows the reward: its icon, "+amount" above an amount of 1, at the reward's scale.
    void SetupReward(std::shared_ptr<RewardData> rewardData);
    // Plays the pop; ignored (no callback ever) while it is already playing.
    void StartClaimAnimation(Callback onComplete, Callback onLost = {});
    void CancelAnimation();
    std::shared_ptr<RewardData> GetRewardData() const override { return _rewardData; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAnimationComplete();

    std::shared_ptr<RewardData> _rewardData;
    bool _isAnimating = false;
    bool started_ = false;
    bool ended_ = false;
    Callback _onComplete;
    Callback onLost_;
};
