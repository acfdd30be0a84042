/*
 * Drives the weekly login window from snapshots of the event controller's progress. RefreshUI
 * takes a snapshot and repaints cells, button and countdown from it, while the one-second tick
 * renews the snapshot and repaints the countdown. A claim runs a timed routine that darkens the
 * screen, shows the reward and then closes the window. rewardsShown and rewardAnimationsStarted
 * are shared by that routine, the close button and the hide hook, so whichever comes first sends
 * the reward off and the others do nothing.
 */
#include "game/events/dailyreward/DailyRewardWindowController.h"

#include <any>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/UiTweens.h"
#include "game/board/audio/AudioManager.h"
#include "game/board/time/TimeManager.h"
#include "game/events/core/CountdownText.h"
#include "game/events/core/EventWindowParts.h"
#include "game/events/dailyreward/DailyRewardController.h"
#include "game/events/dailyreward/DailyRewardDaySlot.h"
#include "game/events/dailyreward/DailyRewardDefinition.h"
#include "game/events/managers/EventManager.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/screens/ui/UITargetRegistry.h"

using lumi::Log;
using Lumivale::Events::DailyRewardController;
using Lumivale::Events::DailyRewardProgressInfo;
using Lumivale::Events::EventManager;

namespace {

// Used both to find the controller and to claim, so the two always speak of the same event.
constexpr const char* kEventId = "weekly_daily_reward";
constexpr const char* kAllClaimed = "همه رو گرفتی";
constexpr const char* kClaim = "گردآوری!";
constexpr const char* kComeBackTomorrow = "فردا سر بزن";
constexpr const char* kRewardReady = "جایزه آماده‌ست";
// This prefix and the next end in a space because the countdown is appended straight to them.
constexpr const char* kUntilNextReward = "تا جایزه بعدی: ";
constexpr const char* kUntilNewWeek = "تا هفتهٔ تازه: ";
constexpr float kOverlayAlpha = 0.8f;
constexpr float kOverlayFade = 0.3f;

}  // namespace

// ---- Life

void DailyRewardWindowController::AddListeners() {
    if (closeButton)
        closeButton->OnClick().AddListener([this] { OnCloseClicked(); });
    if (claimButton)
        claimButton->OnClick().AddListener([this] { OnClaimClicked(); });
    if (darkOverlay)
        darkOverlay->GetObject().SetActive(false);
}

void DailyRewardWindowController::OnEnable() {
    // Both flags belong to one showing of the window. Left over from an earlier one, they would
    // stop the next reward from being spawned or sent off.
    rewardsShown = false;
    rewardAnimationsStarted = false;
    // ShowClaimEffect turns the effect on and the claim flow never turns it off, so it is cleared
    // here for each showing.
    if (claimEffect)
        claimEffect->SetActive(false);
    if (TimeManager* time = TimeManager::Instance())
        time->OnSecondPassed.Add(this, [this] { OnSecondUpdate(); });
}

void DailyRewardWindowController::OnDisable() {
    // Takes off the listener that OnEnable added under the same key, so a disabled window gets no
    // more ticks.
    if (TimeManager* time = TimeManager::Instance())
        time->OnSecondPassed.Remove(this);
}

void DailyRewardWindowController::OnPropertiesSet() {
    dailyRewardController = EventManager::Instance()->GetEventController<DailyRewardController>(kEventId);
    // Without a controller the window stays open but unfilled: RefreshUI and OnSecondUpdate both
    // return early on the null pointer.
    if (!dailyRewardController) {
        Log::Error("[DailyRewardWindow] Daily reward controller not found!");
        return;
    }
    RefreshUI();
}

// A reward shown and not yet sent on its way goes when the window closes, whatever closed it.
void DailyRewardWindowController::OnHideStarted() {
    // Covers a close that did not come through CloseWindowAndStartRewardAnimations. That path sets
    // the started flag before it asks to close, so the reward is not sent twice.
    if (rewardsShown && !rewardAnimationsStarted)
        StartRewardAnimations();
}

void DailyRewardWindowController::Update() {
    if (nextRewardTimerText && !canClaim && currentProgressInfo)
        UpdateTimerDisplay();
}

void DailyRewardWindowController::OnSecondUpdate() {
    if (!dailyRewardController || !GetObject().ActiveInHierarchy())
        return;
    currentProgressInfo = dailyRewardController->BuildProgressInfo();
    UpdateTimerDisplay();
}

// ---- Refresh

void DailyRewardWindowController::RefreshUI() {
    if (!dailyRewardController)
        return;
    const std::any info = dailyRewardController->GetProgressInfo();
    // The pointer form of any_cast gives null on a wrong or empty type instead of throwing, so the
    // value cast below cannot throw for that reason.
    if (!std::any_cast<DailyRewardProgressInfo>(&info)) {
        Log::Error("[DailyRewardWindow] Failed to get progress info");
        return;
    }
    currentProgressInfo = std::any_cast<DailyRewardProgressInfo>(info);
    // Set before the repaints, because the button and the timer read canClaim rather than the
    // snapshot.
    canClaim = currentProgressInfo->canClaimToday;
    UpdateDaySlots();
    UpdateClaimButton();
    UpdateTimerDisplay();
    UpdateEventEndWarning();
}

void DailyRewardWindowController::UpdateDaySlots() {
    if (daySlots.empty() || !currentProgressInfo)
        return;
    const DailyRewardProgressInfo& info = *currentProgressInfo;
    const auto& definition =
        static_cast<const Lumivale::Events::DailyRewardDefinition&>(*dailyRewardController->Definition());
    for (size_t i = 0; i < daySlots.size(); ++i) {
        DailyRewardDaySlot* slot = daySlots[i].Get();
        if (!slot)
            continue;
        const int day = static_cast<int>(i);
        // The order of the tests matters, as claimed cells also satisfy day <= currentDay. With
        // slots 0 to 2 claimed, currentDay is 3: cell 3 is Claimable if today's claim is still
        // open and Available if it is used, and cells 4 to 6 stay Locked.
        DaySlotState state = DaySlotState::Locked;
        if (i < info.claimedDays.size() && info.claimedDays[i])
            state = DaySlotState::Claimed;
        else if (day == info.currentDay && info.canClaimToday)
            state = DaySlotState::Claimable;
        else if (day <= info.currentDay)
            state = DaySlotState::Available;
        // Slots count from 0 here and are shown from 1.
        slot->dayNumber = day + 1;
        slot->currentState = state;
        // A cell past the end of the row, or one without a live reward, gets null. Otherwise it
        // shares the definition's own reward object.
        slot->rewardData =
            day < info.totalDays && i < definition.rewards.size() ? definition.rewards[i] : nullptr;
        slot->UpdateVisuals();
    }
}

void DailyRewardWindowController::UpdateClaimButton() {
    if (!claimButton)
        return;
    claimButton->SetInteractable(canClaim);
    if (!claimButtonText)
        return;
    // A full row has currentDay equal to totalDays. It is tested before canClaim so that the
    // player isn't told to come back tomorrow when no slot is left.
    if (currentProgressInfo && currentProgressInfo->currentDay >= currentProgressInfo->totalDays)
        claimButtonText->SetText(kAllClaimed);
    else
        claimButtonText->SetText(canClaim ? kClaim : kComeBackTomorrow);
}

void DailyRewardWindowController::UpdateTimerDisplay() {
    if (!nextRewardTimerText)
        return;
    // The timer's text lies outside timerPanel, so the ready message stays visible with the panel
    // hidden.
    if (canClaim) {
        nextRewardTimerText->SetText(kRewardReady);
        if (timerPanel)
            timerPanel->SetActive(false);
        return;
    }
    if (!currentProgressInfo)
        return;
    const DailyRewardProgressInfo& info = *currentProgressInfo;
    // While slots remain the countdown runs to the next day, and with the row full it runs to the
    // event's expiry.
    if (info.currentDay < info.totalDays)
        nextRewardTimerText->SetText(kUntilNextReward +
                                     Lumivale::Events::CountdownText(info.timeUntilNextDay));
    else
        nextRewardTimerText->SetText(kUntilNewWeek + Lumivale::Events::CountdownText(info.timeUntilExpiry));
    if (timerPanel)
        timerPanel->SetActive(true);
}

void DailyRewardWindowController::UpdateEventEndWarning() {
    if (!currentProgressInfo)
        return;
    // currentDay is also the number of slots passed, so 7 slots with currentDay 5 leave 2. The
    // warning goes to the log, not to the window.
    const int left = currentProgressInfo->totalDays - currentProgressInfo->currentDay;
    if (currentProgressInfo->timeUntilExpiry < lumi::TimeSpan::FromHours(24) && left > 0)
        Log::Warning(lumi::Format("⚠️ Warning: {0} rewards will be lost in {1}!", left,
                                  TimeManager::FormatTimeSpan(currentProgressInfo->timeUntilExpiry)));
}

// ---- Claim

void DailyRewardWindowController::OnClaimClicked() {
    EventWindowParts::PlayClick();
    if (!canClaim) {
        Log::Warning("[DailyRewardWindow] Cannot claim right now");
        return;
    }
    // Turned off before the claim so that the button takes no second tap meanwhile. The RefreshUI
    // at the end sets it again from fresh progress.
    if (claimButton)
        claimButton->SetInteractable(false);
    std::shared_ptr<RewardData> reward = EventManager::Instance()->ClaimReward(kEventId);
    if (!reward) {
        Log::Error("[DailyRewardWindow] Claim failed!");
        return;
    }
    // Stays null when there is no registry, and the reward then carries an empty target.
    lumi::Object* target = nullptr;
    if (UITargetRegistry* targets = UITargetRegistry::Instance())
        target = targets->GetTarget(reward->type);
    reward->targetUI = lumi::Ref<lumi::Object>(target);
    Log::Info(
        lumi::Format("[DailyRewardWindow] Claimed: {0} x{1}", RewardTypeName(reward->type), reward->amount));
    // Already credited by the manager: the flight only shows it.
    reward->isSpend = true;
    StartRoutine(RewardFlowSequence(reward));
    // The claim has already changed the progress, so this repaints the cells and the button while
    // the reward is still being shown.
    RefreshUI();
}

// The reward is taken by value so that the routine keeps it alive across its waits. With the
// default delay of 0.3 s, the reward appears about 0.3 s after the routine starts and the window
// begins to close about 0.8 s after it. Until the spawn rewardsShown is false, so closing by the
// button in that time has no icon to send; the reward is credited all the same.
lumi::Routine DailyRewardWindowController::RewardFlowSequence(std::shared_ptr<RewardData> reward) {
    ShowDarkOverlay();
    co_await lumi::WaitForSeconds(delayBeforeRewards);
    ShowClaimEffect();
    SpawnRewardAtScreenCenter(reward);
    co_await lumi::WaitForSeconds(0.5f);
    CloseWindowAndStartRewardAnimations();
}

void DailyRewardWindowController::ShowDarkOverlay() {
    if (!darkOverlay)
        return;
    darkOverlay->GetObject().SetActive(true);
    // With a group the overlay fades from 0 to 0.8 through the group's alpha. Without one the
    // image's own alpha is set to 0.8 at once.
    if (darkOverlayGroup) {
        darkOverlayGroup->SetAlpha(0);
        lumi::Tweens::Fade(*darkOverlayGroup, kOverlayAlpha, kOverlayFade);
        return;
    }
    lumi::Color color = darkOverlay->GetColor();
    color.a = kOverlayAlpha;
    darkOverlay->SetColor(color);
}

void DailyRewardWindowController::ShowClaimEffect() {
    if (!claimEffect)
        return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(AudioID::Celebrate);
    claimEffect->SetActive(true);
}

void DailyRewardWindowController::SpawnRewardAtScreenCenter(const std::shared_ptr<RewardData>& reward) {
    if (rewardsShown)
        return;
    // Set before the canvas and manager checks, so a spawn that fails is not tried again in this
    // showing, and the close still goes through StartRewardAnimations.
    rewardsShown = true;
    lumi::Canvas* canvas = GetObject().GetComponentInParent<lumi::Canvas>();
    if (!canvas) {
        Log::Error("[DailyRewardWindow] Main canvas not found!");
        return;
    }
    RewardManager* rewards = RewardManager::Instance();
    if (!rewards)
        return;
    // The canvas covers the screen: its centre is the screen's.
    rewardBatch = rewards->ShowRewardsBeforeContinue({reward}, {canvas->GetObject().Rect().Position()},
                                                     &canvas->GetObject(),
                                                     [] { Log::Info("Daily reward spawned at screen center!"); });
}

void DailyRewardWindowController::CloseWindowAndStartRewardAnimations() {
    // Must come before RequestClose: it sets the started flag, which makes OnHideStarted leave the
    // reward alone.
    StartRewardAnimations();
    RequestClose();
}

void DailyRewardWindowController::StartRewardAnimations() {
    if (rewardAnimationsStarted)
        return;
    rewardAnimationsStarted = true;
    // The animations can finish after the window has closed, so the callback holds a Ref and tests
    // it before it touches the overlay.
    lumi::Ref<DailyRewardWindowController> self(this);
    auto done = [self] {
        Log::Info("All daily reward animations completed!");
        if (self)
            self->HideDarkOverlay();
    };
    // The exchange hands the batch over and leaves 0 behind, so the same batch is not passed on
    // twice. Without a manager done runs directly, and the overlay is still taken away.
    if (RewardManager* rewards = RewardManager::Instance())
        rewards->StartRewardAnimations(std::exchange(rewardBatch, 0), done);
    else
        done();
}

void DailyRewardWindowController::HideDarkOverlay() {
    if (!darkOverlay)
        return;
    if (!darkOverlayGroup) {
        darkOverlay->GetObject().SetActive(false);
        return;
    }
    // The object is switched off when the fade completes, not before, or the fade would not be
    // seen. The callback holds the overlay itself, so it does not need the window.
    lumi::Ref<lumi::Object> overlay(&darkOverlay->GetObject());
    lumi::Tweens::Fade(*darkOverlayGroup, 0, kOverlayFade).OnComplete([overlay] {
        if (overlay)
            overlay->SetActive(false);
    });
}

void DailyRewardWindowController::OnCloseClicked() {
    EventWindowParts::PlayClick();
    // Closing early, during the half second in which the reward stands at the centre, sends it off
    // at once instead of waiting for the routine.
    if (rewardsShown && !rewardAnimationsStarted)
        CloseWindowAndStartRewardAnimations();
    else
        RequestClose();
}
