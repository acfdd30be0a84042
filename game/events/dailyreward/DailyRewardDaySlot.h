#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lumi {
class CanvasGroup;
class Image;
class Object;
class RtlText;
}  // namespace lumi

struct RewardData;

enum class DaySlotState { Locked = 0, Available = 1, Claimable = 2, Claimed = 3 };

// One day cell of the weekly login window: "روز N", the slot's reward with its amount, and the
// state in its colour, with a checkmark once claimed, a lock ahead and a glow when it is today's.
class DailyRewardDaySlot : public lumi::Component {
public:
    lumi::Ref<lumi::RtlText> dayNumberText;
    lumi::Ref<lumi::Image> rewardIcon;
    lumi::Ref<lumi::RtlText> rewardAmountText;
    lumi::Ref<lumi::Image> backgroundImage;
    lumi::Ref<lumi::Object> checkmarkIcon;
    lumi::Ref<lumi::Object> lockIcon;
    lumi::Ref<lumi::Object> glowEffect;
    lumi::Ref<lumi::CanvasGroup> canvasGroup;
    lumi::Ref<lumi::Object> contentTransform;
    lumi::Color lockedColor{0.5f, 0.5f, 0.5f, 1};
    lumi::Color availableColor{1, 0.8f, 0.4f, 1};
    lumi::Color claimableColor{0.3f, 0.8f, 1, 1};
    lumi::Color claimedColor{0.4f, 1, 0.4f, 1};

    int dayNumber = 0;  // from 1
    DaySlotState currentState = DaySlotState::Locked;
    std::shared_ptr<RewardData> rewardData;  // the definition's own, or none

    void SetupSlot(int day, DaySlotState state, std::shared_ptr<RewardData> reward);
    void UpdateVisuals();

private:
    void UpdateRewardDisplay();
    void UpdateStateVisuals();
    void PlayStateAnimation();
};
