#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/window/WindowController.h"
#include "game/events/adreward/DailyAdRewardProgress.h"

namespace lumi {
class Button;
class Canvas;
class Object;
class ParticleSystem;
class RtlText;
}  // namespace lumi

namespace Lumivale::Events {
class DailyAdRewardController;
}
class RewardManager;
struct RewardData;

// The daily ad reward's window ("DailyAdRewardWindow"): the energy gift, a watch button that
// plays a rewarded ad of the event's zone, and the time until the next gift. When the ad has
// paid, the gift is claimed from the controller and paid in one transaction, and pops up at the
// button, under the canvas, so it shows even if the window closes first.
// An ad that fails or is closed early shows a tooltip and frees the button again.
class DailyAdRewardWindowController : public lumi::WindowController {
public:
    lumi::Ref<lumi::Button> watchAdButton;
    lumi::Ref<lumi::Button> closeButton;
    lumi::Ref<lumi::RtlText> watchAdButtonText;
    lumi::Ref<lumi::RtlText> energyRewardText;
    lumi::Ref<lumi::RtlText> timerText;
    lumi::Ref<lumi::Object> timerPanel;
    lumi::Ref<lumi::RtlText> statusText;
    lumi::Ref<lumi::RtlText> totalAdsText;
    lumi::Ref<lumi::ParticleSystem> claimEffect;
    lumi::Ref<lumi::Object> darkOverlay;

    void RefreshUI();
    void ForceRefresh() { RefreshUI(); }
    void OnWatchAdClicked();
    void OnCloseClicked();
    void OnAdRewarded();
    // Claims today's reward and shows it, in one transaction with its payment; none when nothing
    // could be claimed.
    std::shared_ptr<RewardData> ClaimAndShow(RewardManager& rewards, lumi::Canvas& canvas);
    void OnAdFailed();
    void OnSecondUpdate();
    bool IsWatchingAd() const { return isWatchingAd; }

protected:
    void AddListeners() override;
    void OnPropertiesSet() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateEnergyDisplay();
    void UpdateClaimButton();
    void UpdateProgressDisplay();
    void UpdateTimerDisplay();
    void ShowClaimEffect();
    void ShowTooltip(const std::string& message, lumi::Object* anchor, const std::string& icon);

    std::shared_ptr<Lumivale::Events::DailyAdRewardController> adRewardController;
    std::optional<Lumivale::Events::DailyAdRewardProgressInfo> currentProgressInfo;
    bool isWatchingAd = false;
};
