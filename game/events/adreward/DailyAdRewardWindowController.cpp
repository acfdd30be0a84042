/*
 * Runs the window from the click on the watch button to the gift on screen. A progress snapshot
 * built by adRewardController feeds the labels, the timer and the button, and Update rebuilds it
 * every frame while a controller is set. A click starts an ad whose callbacks lead to OnAdRewarded
 * or OnAdFailed; both end by clearing isWatchingAd, the flag that keeps the button locked
 * meanwhile. OnPropertiesSet has to find the controller first, since refreshing and claiming both
 * stop without it.
 */
#include "game/events/adreward/DailyAdRewardWindowController.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RtlText.h"
#include "game/board/audio/PlaySfx.h"
#include "game/board/time/TimeManager.h"
#include "game/events/adreward/DailyAdRewardController.h"
#include "game/events/core/ClockText.h"
#include "game/events/managers/EventManager.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "game/shop/ads/AdManager.h"

using lumi::Format;
using lumi::Log;
using Lumivale::Events::ClockText;
using Lumivale::Events::DailyAdRewardController;
using Lumivale::Events::EventManager;

namespace {

// Used both to look up the controller and to update the event's state after a claim, so the two
// must name the same event.
constexpr const char* kEventId = "daily_ad_reward";
constexpr const char* kReady = "آماده تماشا!";

}  // namespace

void DailyAdRewardWindowController::AddListeners() {
    if (watchAdButton)
        watchAdButton->OnClick().AddListener([this] { OnWatchAdClicked(); });
    if (closeButton)
        closeButton->OnClick().AddListener([this] { OnCloseClicked(); });
    if (darkOverlay)
        darkOverlay->SetActive(false);
}

void DailyAdRewardWindowController::OnPropertiesSet() {
    EventManager* events = EventManager::Instance();
    adRewardController = events ? events->GetEventController<DailyAdRewardController>(kEventId) : nullptr;
    // Without a controller the snapshot stays empty, and the display methods return early on that.
    if (!adRewardController) {
        Log::Error("[DailyAdRewardWindow] Controller not found!");
        return;
    }
    RefreshUI();
}

// The subscription is keyed by this, which lets OnDisable remove it; the two must stay paired.
void DailyAdRewardWindowController::OnEnable() {
    if (TimeManager* time = TimeManager::Instance())
        time->OnSecondPassed.Add(this, [this] { OnSecondUpdate(); });
}

void DailyAdRewardWindowController::OnDisable() {
    if (TimeManager* time = TimeManager::Instance())
        time->OnSecondPassed.Remove(this);
}

void DailyAdRewardWindowController::Update() {
    if (!adRewardController)
        return;
    currentProgressInfo = adRewardController->BuildProgressInfo();
    if (timerText)
        UpdateTimerDisplay();
    // With a claimable gift and no ad running the two values differ, so button and texts are
    // redrawn; while an ad runs for a claimable gift they are equal and the redraw is skipped.
    if (currentProgressInfo->canClaim != isWatchingAd) {
        UpdateClaimButton();
        UpdateProgressDisplay();
    }
}

void DailyAdRewardWindowController::OnSecondUpdate() {
    if (adRewardController && GetObject().ActiveInHierarchy() && !isWatchingAd && currentProgressInfo)
        UpdateTimerDisplay();
}

// The snapshot is rebuilt before the four display methods run, because they read only
// currentProgressInfo and never ask the controller.
void DailyAdRewardWindowController::RefreshUI() {
    if (!adRewardController)
        return;
    currentProgressInfo = adRewardController->BuildProgressInfo();
    UpdateEnergyDisplay();
    UpdateClaimButton();
    UpdateProgressDisplay();
    UpdateTimerDisplay();
}

void DailyAdRewardWindowController::UpdateEnergyDisplay() {
    if (energyRewardText && currentProgressInfo)
        energyRewardText->SetText(Format("{0}", currentProgressInfo->energyReward));
}

void DailyAdRewardWindowController::UpdateClaimButton() {
    if (!watchAdButton || !currentProgressInfo)
        return;
    const bool canClaim = currentProgressInfo->canClaim;
    // A running ad locks the button even though the gift is still claimable, so a second ad cannot
    // be started from it.
    watchAdButton->SetInteractable(canClaim && !isWatchingAd);
    if (!watchAdButtonText)
        return;
    // The running ad is tested first because canClaim can still be true during it. In the waiting
    // case 3725 seconds left end the label with "01:02:05".
    if (isWatchingAd)
        watchAdButtonText->SetText("در حال تماشا...");
    else if (canClaim)
        watchAdButtonText->SetText("تماشا");
    else
        watchAdButtonText->SetText("سر بزن " + ClockText(currentProgressInfo->timeUntilNextClaim));
}

void DailyAdRewardWindowController::UpdateProgressDisplay() {
    if (!currentProgressInfo)
        return;
    if (statusText)
        statusText->SetText(currentProgressInfo->hasClaimedToday ? "دریافت شد." : "هدیه امروز یادت نره.");
    if (totalAdsText)
        totalAdsText->SetText(Format("تبلیغ‌های دیده‌شده: {0}", currentProgressInfo->totalAdsClaimed));
}

void DailyAdRewardWindowController::UpdateTimerDisplay() {
    if (!timerText || !currentProgressInfo)
        return;
    const lumi::TimeSpan left = currentProgressInfo->timeUntilNextClaim;
    // ClockText drops fractions of a second, so less than one second left would read "00:00"; such
    // a rest counts as not waiting and shows kReady instead. With 90.5 seconds left and no claim
    // possible, the text holds "01:30" and the panel is shown.
    const bool waiting = !currentProgressInfo->canClaim && left.Ticks() >= lumi::TimeSpan::TicksPerSecond;
    timerText->SetText(waiting ? " " + ClockText(left) : kReady);
    if (timerPanel)
        timerPanel->SetActive(waiting);
}

void DailyAdRewardWindowController::OnWatchAdClicked() {
    PlaySfx(AudioID::ButtonClick);
    if (!currentProgressInfo || !currentProgressInfo->canClaim) {
        ShowTooltip("هدیه تبلیغ رو امروز دریافت کردی. فردا دوباره سر بزن.",
                    watchAdButton ? &watchAdButton->GetObject() : nullptr, "");
        Log::Warning("[DailyAdRewardWindow] Cannot claim right now");
        return;
    }
    // Set before the ad is requested, so that a callback running before the call returns can clear
    // it without being overwritten.
    isWatchingAd = true;
    UpdateClaimButton();
    Log::Info("[DailyAdRewardWindow] Showing ad from zone: " + currentProgressInfo->adZoneId);
    AdManager* ads = AdManager::Instance();
    // A missing ad manager takes the same path as a failed ad: tooltip, flag cleared, button
    // redrawn.
    if (!ads) {
        OnAdFailed();
        return;
    }
    // The ad may end after the window does, so the callbacks hold a Ref and test it before calling
    // into the window.
    lumi::Ref<DailyAdRewardWindowController> self(this);
    ads->ShowRewardedAdOrGrantFree(
        currentProgressInfo->adZoneId,
        [self] {
            if (self)
                self->OnAdRewarded();
        },
        [self] {
            if (self)
                self->OnAdFailed();
        });
}

// The claim and its payment are saved together; the pop only shows it.
std::shared_ptr<RewardData> DailyAdRewardWindowController::ClaimAndShow(RewardManager& rewards, lumi::Canvas& canvas) {
    // Filled by the lambda through a reference, so the returned value relies on SaveClaim running
    // the lambda before it returns. It stays null when there is no event manager, no controller or
    // nothing to claim.
    std::shared_ptr<RewardData> reward;
    EventManager* events = EventManager::Instance();
    if (!events || !adRewardController)
        return reward;
    events->SaveClaim("ad reward claim", [&] {
        reward = adRewardController->ClaimReward();
        if (!reward)
            return;
        rewards.AutoConfigureRewardVisual(reward.get());
        lumi::Ref<DailyAdRewardWindowController> self(this);
        // The pop starts at the watch button, or at the window's own object when there is no
        // button.
        const lumi::Object& start = watchAdButton ? watchAdButton->GetObject() : GetObject();
        // When the pop ends, the event's state is updated first, so RefreshUI then builds its
        // snapshot from the updated event. The state update does not need the window; only the
        // refresh tests self.
        rewards.ShowSingleClaimReward(reward, start, &canvas.GetObject(), [self] {
            Log::Info("[DailyAdRewardWindow] Claim animation completed");
            if (EventManager* manager = EventManager::Instance())
                manager->UpdateEventState(kEventId);
            if (self)
                self->RefreshUI();
        });
    });
    return reward;
}

void DailyAdRewardWindowController::OnAdRewarded() {
    Log::Info("[DailyAdRewardWindow] Ad watched successfully!");
    ShowClaimEffect();
    auto* canvas = GetObject().GetComponentInParent<lumi::Canvas>();
    RewardManager* rewards = RewardManager::Instance();
    // Covers a missing canvas as well as a missing RewardManager. No claim is made in either case.
    if (!canvas || !rewards) {
        Log::Error("[DailyAdRewardWindow] Main canvas not found!");
    } else if (std::shared_ptr<RewardData> reward = ClaimAndShow(*rewards, *canvas)) {
        Log::Info(Format("[DailyAdRewardWindow] Claimed: {0} x{1}", RewardTypeName(reward->type), reward->amount));
    } else {
        Log::Error("[DailyAdRewardWindow] Failed to claim reward");
        ShowTooltip("هدیه دریافت نشد دوباره تلاش کن.", watchAdButton ? &watchAdButton->GetObject() : nullptr, "");
    }
    // Reached from all three branches, so a failed claim frees the button as well.
    isWatchingAd = false;
    UpdateClaimButton();
}

void DailyAdRewardWindowController::OnAdFailed() {
    Log::Warning("[DailyAdRewardWindow] Ad failed or was skipped");
    ShowTooltip("تماشا به مشکل خورده دوباره تلاش کن.", watchAdButton ? &watchAdButton->GetObject() : nullptr, "");
    isWatchingAd = false;
    UpdateClaimButton();
}

void DailyAdRewardWindowController::ShowClaimEffect() {
    if (!claimEffect)
        return;
    PlaySfx(AudioID::Celebrate);
    claimEffect->Play();
}

void DailyAdRewardWindowController::ShowTooltip(const std::string& message, lumi::Object* anchor,
                                                const std::string& icon) {
    // A failing tooltip is only logged. The callers clear isWatchingAd after this call, and an
    // exception passing through would skip that and leave the button locked.
    try {
        lumi::Signals::Get<ShowTooltipSignal>().Dispatch(message, anchor, icon);
        Log::Info("[DailyAdRewardWindow] Tooltip shown: " + message);
    } catch (const std::exception&) {
        Log::Error("[DailyAdRewardWindow] Failed to show tooltip: " + message);
    }
}

void DailyAdRewardWindowController::OnCloseClicked() {
    PlaySfx(AudioID::ButtonClick);
    RequestClose();
}
