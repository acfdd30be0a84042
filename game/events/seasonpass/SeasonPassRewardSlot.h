#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace lumi {
class Button;
class Image;
class Object;
class RtlText;
class Slider;
}  // namespace lumi

namespace Lumivale::Events {
struct SeasonPassReward;
}  // namespace Lumivale::Events

// One reward cell of a season row, free or premium: the reward's icon and amount ("x40" from
// two up), a lock until the level is reached, a check once claimed, a glow and a live button
// while it can be claimed, a gold frame on big levels, and a bar that fills as the row is
// reached.
class SeasonPassRewardSlot : public lumi::Component {
public:
    using ClickHandler = std::function<void(int level, bool isPremium)>;

    lumi::Ref<lumi::Image> rewardIcon;
    lumi::Ref<lumi::RtlText> rewardAmountText;
    lumi::Ref<lumi::RtlText> levelText;
    lumi::Ref<lumi::Object> lockedOverlay;
    lumi::Ref<lumi::Object> claimedOverlay;
    lumi::Ref<lumi::Object> availableHighlight;
    lumi::Ref<lumi::Button> claimButton;
    lumi::Ref<lumi::Object> premiumCrownIcon;
    lumi::Ref<lumi::Slider> progressBar;
    float progressBarAnimationDuration = 0.5f;
    lumi::Ref<lumi::Object> bigRewardFrame;
    lumi::Ref<lumi::Object> bigRewardEffect;

    void Initialize(int level, bool isPremium, ClickHandler onClick);
    void UpdateState(const Lumivale::Events::SeasonPassReward* row, bool unlocked, bool isClaimed,
                     bool canClaim);
    void AnimateProgressBar(std::function<void()> onComplete);
    void SetProgressBarImmediate(float value);
    void StopAnimations();
    void SetInteractable(bool interactable);
    void OnClaimClicked();
    bool IsUnlocked() const { return isUnlocked; }
    int GetLevel() const { return level; }
    bool IsBarAnimating() const;

private:
    lumi::Routine FillBar(std::function<void()> onComplete);

    int level = 0;
    bool isPremium = false;
    ClickHandler onSlotClicked;
    bool isUnlocked = false;
    lumi::RoutineHandle barAnimation;
    bool listening = false;
};
