#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/window/WindowController.h"
#include "game/events/dailyreward/DailyRewardProgress.h"

namespace lumi {
class Button;
class CanvasGroup;
class Image;
class Object;
class RtlText;
}  // namespace lumi

namespace Lumivale::Events {
class DailyRewardController;
}  // namespace Lumivale::Events

class DailyRewardDaySlot;
struct RewardData;

// The weekly login window ("DailyRewardWindow"): the seven day cells, the claim button and the
// countdown to the next reward (or to the new week once all are taken). A claim goes through
// the event manager, which credits it at once; the window then shows the reward at the screen's
// centre behind a dark overlay and, as it closes, flies it to its counter without crediting it
// again.
class DailyRewardWindowController : public lumi::WindowController {
public:
    lumi::Ref<lumi::Button> closeButton;
    lumi::Ref<lumi::Button> claimButton;
    lumi::Ref<lumi::RtlText> claimButtonText;
    lumi::Ref<lumi::Image> darkOverlay;
    lumi::Ref<lumi::CanvasGroup> darkOverlayGroup;  // optional, for the fades
    std::vector<lumi::Ref<DailyRewardDaySlot>> daySlots;
    lumi::Ref<lumi::RtlText> nextRewardTimerText;
    lumi::Ref<lumi::Object> timerPanel;
    float delayBeforeRewards = 0.3f;
    lumi::Ref<lumi::Object> claimEffect;

    void RefreshUI();
    void ForceRefresh() { RefreshUI(); }
    void OnClaimClicked();
    void OnCloseClicked();
    void OnSecondUpdate();

protected:
    void AddListeners() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPropertiesSet() override;
    void OnHideStarted() override;

private:
    void UpdateDaySlots();
    void UpdateClaimButton();
    void UpdateTimerDisplay();
    void UpdateEventEndWarning();

    lumi::Routine RewardFlowSequence(std::shared_ptr<RewardData> reward);
    void ShowDarkOverlay();
    void ShowClaimEffect();
    void SpawnRewardAtScreenCenter(const std::shared_ptr<RewardData>& reward);
    void CloseWindowAndStartRewardAnimations();
    void StartRewardAnimations();
    void HideDarkOverlay();

    std::shared_ptr<Lumivale::Events::DailyRewardController> dailyRewardController;
    std::optional<Lumivale::Events::DailyRewardProgressInfo> currentProgressInfo;
    bool canClaim = false;
    bool rewardsShown = false;
    bool rewardAnimationsStarted = false;
    // The claimed reward's icon, waiting to fly when the window closes.
    int rewardBatch = 0;
};
