/*
 * Paints one day cell from three stored values: day number, state and reward. Both SetupSlot and a
 * caller that sets the fields itself end in UpdateVisuals, which redraws the whole cell, so
 * nothing depends on the state shown before. Each widget is tested before use, so a cell may be
 * built without some of them.
 */
#include "game/events/dailyreward/DailyRewardDaySlot.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/orders/rewards/RewardData.h"

void DailyRewardDaySlot::SetupSlot(int day, DaySlotState state, std::shared_ptr<RewardData> reward) {
    dayNumber = day;
    currentState = state;
    rewardData = std::move(reward);
    UpdateVisuals();
}

void DailyRewardDaySlot::UpdateVisuals() {
    if (dayNumberText)
        dayNumberText->SetText(lumi::Format("روز {0}", dayNumber));
    UpdateRewardDisplay();
    UpdateStateVisuals();
    PlayStateAnimation();
}

void DailyRewardDaySlot::UpdateRewardDisplay() {
    // The template builds the icon inactive, so a cell that has never had a reward shows no icon.
    if (!rewardData)
        return;
    if (rewardIcon) {
        rewardIcon->SetSprite(rewardData->icon);
        rewardIcon->GetObject().SetActive(true);
    }
    if (rewardAmountText)
        rewardAmountText->SetText(std::to_string(rewardData->amount));
}

void DailyRewardDaySlot::UpdateStateVisuals() {
    if (backgroundImage) {
        switch (currentState) {
            case DaySlotState::Locked:
                backgroundImage->SetColor(lockedColor);
                break;
            case DaySlotState::Available:
                backgroundImage->SetColor(availableColor);
                break;
            case DaySlotState::Claimable:
                backgroundImage->SetColor(claimableColor);
                break;
            case DaySlotState::Claimed:
                backgroundImage->SetColor(claimedColor);
                break;
        }
    }
    if (checkmarkIcon)
        checkmarkIcon->SetActive(currentState == DaySlotState::Claimed);
    if (lockIcon)
        lockIcon->SetActive(currentState == DaySlotState::Locked);
    if (glowEffect)
        glowEffect->SetActive(currentState == DaySlotState::Claimable);
    if (canvasGroup) {
        // Claimed and Locked cells fade to 0.6, while Available and Claimable stay at full
        // strength. The glow tells those two apart, as it is lit for Claimable alone.
        const bool dimmed = currentState == DaySlotState::Claimed || currentState == DaySlotState::Locked;
        canvasGroup->SetAlpha(dimmed ? 0.6f : 1);
    }
}

void DailyRewardDaySlot::PlayStateAnimation() {
    if (contentTransform)
        contentTransform->Rect().SetLocalScale({1, 1});
}
