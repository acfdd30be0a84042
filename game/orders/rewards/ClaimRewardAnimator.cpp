/*
 * Fills a claim pop with its reward and runs it as a chain: the end of the scale tween starts the
 * float and the fade, and the end of the fade calls OnAnimationComplete, which reports, lands the
 * reward and destroys the object. SetupReward belongs before StartClaimAnimation, which takes the
 * final scale from the reward and falls back to 1 without one. OnDestroy is the common exit, where
 * started_ and ended_ tell whether the pop was cut short.
 */
#include "game/orders/rewards/ClaimRewardAnimator.h"

#include <utility>

#include "engine/clock/Random.h"
#include "engine/core/Object.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/text/Format.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/UiTweens.h"
#include "game/orders/rewards/RewardData.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/orders/rewards/ShownBalances.h"

using lumi::Vec2;
namespace Tweens = lumi::Tweens;

void ClaimRewardAnimator::Awake() {
    if (!_canvasGroup)
        _canvasGroup = GetObject().GetComponent<lumi::CanvasGroup>();
}

void ClaimRewardAnimator::SetupReward(std::shared_ptr<RewardData> rewardData) {
    _rewardData = std::move(rewardData);
    if (!_rewardData)
        return;
    if (_iconImage)
        _iconImage->SetSprite(_rewardData->icon);
    if (_amountText) {
        const bool shown = _rewardData->amount > 1;
        _amountText->GetObject().SetActive(shown);
        if (shown)
            _amountText->SetText(lumi::Format("+{0}", _rewardData->amount));
    }
    Rect().SetLocalScale(Vec2{1, 1} * _rewardData->scale);
}

void ClaimRewardAnimator::StartClaimAnimation(Callback onComplete, Callback onLost) {
    if (_isAnimating)
        return;
    _isAnimating = true;
    started_ = true;
    _onComplete = std::move(onComplete);
    onLost_ = std::move(onLost);
    // Drops the scale that SetupReward applied, so the pop grows from nothing; the tween below
    // brings it back to the reward's scale.
    Rect().SetLocalScale({0, 0});
    if (_canvasGroup)
        _canvasGroup->SetAlpha(1);
    const Vec2 start = Rect().AnchoredPosition();
    // With the default settings, a pop at (200, 300) that draws a drift of 12 floats to (212,
    // 400).
    const float drift =
        _randomizeDirection ? lumi::Random::Range(-_horizontalSpread, _horizontalSpread) : 0.f;
    const Vec2 goal{start.x + drift, start.y + _floatDistance};
    const float scale = _rewardData ? _rewardData->scale : 1.f;
    Tweens::Scale(Rect(), Vec2{1, 1} * scale, _scalePopDuration)
        .SetEase(lumi::Ease::OutBack)
        .OnComplete([this, goal] {
            Tweens::AnchoredMove(Rect(), goal, _floatDuration).SetEase(_floatEase);
            // Without a canvas group the pop ends when its fade would have.
            const float fadeEnds = _fadeOutDelay + _fadeOutDuration;
            if (_canvasGroup)
                Tweens::Fade(*_canvasGroup, 0, _fadeOutDuration).SetDelay(_fadeOutDelay).OnComplete([this] {
                    OnAnimationComplete();
                });
            else
                lumi::DelayedCalls::After(
                    fadeEnds, [this] { OnAnimationComplete(); }, &GetObject());
        });
}

void ClaimRewardAnimator::OnAnimationComplete() {
    _isAnimating = false;
    // Set before the callback and the Destroy below, so OnDestroy does not report a finished pop
    // as lost.
    ended_ = true;
    if (_onComplete)
        _onComplete();
    if (_rewardData)
        RewardManager::Land(*_rewardData);
    lumi::Object::Destroy(&GetObject());
}

void ClaimRewardAnimator::CancelAnimation() {
    if (!_isAnimating)
        return;
    lumi::Tween::KillAll(&GetObject());
    _isAnimating = false;
}

void ClaimRewardAnimator::OnDestroy() {
    // CancelAnimation changes neither flag, so a pop that was cancelled earlier still reports
    // itself lost here.
    const bool lost = started_ && !ended_;
    CancelAnimation();
    if (_rewardData)
        ShownBalances::Release(*_rewardData);
    if (lost && onLost_)
        onLost_();
}
