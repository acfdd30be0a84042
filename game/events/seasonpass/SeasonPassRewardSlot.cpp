/*
 * Paints one reward cell and passes its clicks on. Initialize fixes the level and kind and hooks
 * the button; after that UpdateState repaints the cell from a row and three flags the caller has
 * worked out. The cell decides no claim itself: a click goes back through onSlotClicked.
 * UpdateState and the FillBar routine both write the progress bar, and barAnimation tells whether
 * a fill is running.
 */
#include "game/events/seasonpass/SeasonPassRewardSlot.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Slider.h"
#include "game/events/seasonpass/SeasonPassReward.h"
#include "game/orders/rewards/RewardData.h"

void SeasonPassRewardSlot::Initialize(int slotLevel, bool premium, ClickHandler onClick) {
    level = slotLevel;
    isPremium = premium;
    onSlotClicked = std::move(onClick);
    if (levelText)
        levelText->SetText(lumi::Format("{0}", level + 1));
    if (premiumCrownIcon)
        premiumCrownIcon->SetActive(isPremium);
    // The listener is added once even if Initialize runs again; a second one would report each
    // click twice. It reads the members when clicked, so a new level or handler still takes
    // effect.
    if (claimButton && !listening) {
        listening = true;
        claimButton->OnClick().AddListener([this] { OnClaimClicked(); });
    }
    if (progressBar) {
        progressBar->SetRange(0, 1);
        progressBar->SetValueWithoutNotify(0);
    }
}

void SeasonPassRewardSlot::UpdateState(const Lumivale::Events::SeasonPassReward* row, bool unlocked,
                                       bool isClaimed, bool canClaim) {
    if (!row)
        return;
    const std::shared_ptr<RewardData>& reward = isPremium ? row->premiumReward : row->freeReward;
    isUnlocked = unlocked;
    if (reward) {
        if (rewardIcon && !reward->icon.empty())
            rewardIcon->SetSprite(reward->icon);
        // The multiplication sign, not the Latin letter, so the amount reads as Persian.
        if (rewardAmountText)
            rewardAmountText->SetText(reward->amount >= 2 ? lumi::Format("×{0}", reward->amount) : "");
    }
    if (lockedOverlay)
        lockedOverlay->SetActive(!unlocked);
    if (claimedOverlay)
        claimedOverlay->SetActive(isClaimed);
    if (availableHighlight)
        availableHighlight->SetActive(canClaim);
    if (claimButton)
        claimButton->SetInteractable(canClaim);
    if (bigRewardFrame)
        bigRewardFrame->SetActive(row->isBigReward);
    if (bigRewardEffect)
        bigRewardEffect->SetActive(row->isBigReward && unlocked && !isClaimed);
    // A running fill keeps the bar: a refresh in the middle of it would jump the bar to its end
    // value.
    if (progressBar && !IsBarAnimating())
        progressBar->SetValueWithoutNotify(unlocked ? 1.0f : 0.0f);
}

bool SeasonPassRewardSlot::IsBarAnimating() const {
    return lumi::IsRunning(barAnimation);
}

void SeasonPassRewardSlot::AnimateProgressBar(std::function<void()> onComplete) {
    StopAnimations();
    barAnimation = StartRoutine(FillBar(std::move(onComplete)));
}

lumi::Routine SeasonPassRewardSlot::FillBar(std::function<void()> onComplete) {
    const float duration = progressBarAnimationDuration;
    for (float elapsed = 0; elapsed < duration; elapsed += lumi::Time::DeltaTime()) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Fast at first, slow at the end: t = 0.5 already gives 1 - 0.5 * 0.5 = 0.75.
        if (progressBar)
            progressBar->SetValueWithoutNotify(1 - (1 - t) * (1 - t));
        co_await lumi::NextFrame();
    }
    if (progressBar)
        progressBar->SetValueWithoutNotify(1);
    // Cleared before the callback, so onComplete sees no running animation and may start another.
    barAnimation = {};
    if (onComplete)
        onComplete();
}

void SeasonPassRewardSlot::SetProgressBarImmediate(float value) {
    StopAnimations();
    if (progressBar)
        progressBar->SetValueWithoutNotify(value);
}

// Drops a running fill without calling its onComplete and leaves the bar where it stood.
void SeasonPassRewardSlot::StopAnimations() {
    if (IsBarAnimating())
        StopRoutine(barAnimation);
    barAnimation = {};
}

void SeasonPassRewardSlot::SetInteractable(bool interactable) {
    if (claimButton)
        claimButton->SetInteractable(interactable);
}

void SeasonPassRewardSlot::OnClaimClicked() {
    if (onSlotClicked)
        onSlotClicked(level, isPremium);
}
