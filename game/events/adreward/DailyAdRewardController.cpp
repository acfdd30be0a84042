/*
 * Grants one energy reward per local day while the event is active and keeps its record as JSON
 * text in the event's customData. Initialization loads that text or starts a fresh record; active
 * updates and claims run the day check before the claimed flag is relied on. A claim marks the day
 * as taken, saves, and hands the reward to the caller. Changes to adProgress outlast the
 * controller only once SaveCustomData has written them back.
 */
#include "game/events/adreward/DailyAdRewardController.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/text/Format.h"
#include "game/events/core/KindRecord.h"
#include "game/orders/rewards/RewardData.h"

using lumi::Format;
using lumi::Log;

namespace Lumivale::Events {

void DailyAdRewardController::OnInitialized() {
    if (progress->customData.empty()) {
        Log::Info("[DailyAdReward] No saved data - creating fresh");
        CreateFresh();
    } else {
        // A null or broken record is not kept: CreateFresh writes a new one over the stored text.
        switch (KindRecord::Read(progress->customData, adProgress, "[DailyAdReward] Error loading: ")) {
        case KindRecord::Outcome::Read:
            // Clears a claim from an earlier day before CanClaim is logged below.
            CheckDailyReset();
            break;
        case KindRecord::Outcome::Null:
            Log::Warning("[DailyAdReward] Failed to parse, creating fresh");
            CreateFresh();
            break;
        case KindRecord::Outcome::Broken:
            CreateFresh();
            break;
        }
    }
    Log::Info(Format("[DailyAdReward] Can claim now: {0}", CanClaim()));
}

void DailyAdRewardController::CreateFresh() {
    adProgress = DailyAdRewardProgress();
    SaveCustomData();
}

lumi::LocalDateTime DailyAdRewardController::Today() const {
    TimeManager* time = timeManager.Get();
    // Without a time manager the day comes from Now, cut to its date so that CheckDailyReset still
    // compares whole days.
    return time ? time->GetTodayLocal() : Now().Date();
}

void DailyAdRewardController::UpdateEvent(const lumi::LocalDateTime& now) {
    if (!definition)
        return;
    currentTime = now;
    definition->CalculateSchedule(now);
    // Outside the active state the flag is left as it is; ClaimReward runs its own check.
    if (SetStateFromWindow(now) == EventState::Active)
        CheckDailyReset();
    progress->StampUpdate(now);
}

void DailyAdRewardController::CheckDailyReset() {
    // Compares calendar days, not elapsed hours: a claim at 23:50 is cleared by a check at 00:05,
    // while one at 00:05 still stands at 23:50 that evening.
    if (Today() > adProgress.LastClaimDate().Date()) {
        // Changes memory only. The stored text may still say claimed, but it also holds the old
        // date, so the next load repeats this check and clears it again.
        adProgress.hasClaimedToday = false;
        Log::Info("[DailyAdReward]   ✅ New day detected - resetting claim status");
    } else {
        Log::Info("[DailyAdReward]   Same day - keeping claim status");
    }
}

bool DailyAdRewardController::CanClaim() {
    return progress && progress->state == EventState::Active && !adProgress.hasClaimedToday;
}

std::shared_ptr<RewardData> DailyAdRewardController::ClaimReward() {
    if (!definition)
        return nullptr;
    currentTime = Now();
    // Midnight may have passed since the last update, so the flag is brought up to date before
    // CanClaim reads it.
    CheckDailyReset();
    if (!CanClaim()) {
        Log::Warning("[DailyAdReward] Cannot claim - already claimed today or event not active");
        return nullptr;
    }
    auto reward = std::make_shared<RewardData>();
    reward->type = RewardData::RewardType::Energy;
    reward->amount = definition->energyPerDay;
    reward->description = Format("Daily Ad Reward - {0} Energy", reward->amount);
    reward->source = "Event: " + EventId();
    // Flag, date and count are set before the reward goes back, so a second call on the same day
    // returns null.
    adProgress.hasClaimedToday = true;
    adProgress.SetLastClaimDate(currentTime);
    ++adProgress.totalAdsClaimed;
    SaveCustomData();
    Log::Info("[DailyAdReward] ✅ Claimed reward:");
    Log::Info(Format("[DailyAdReward]   Energy: {0}", reward->amount));
    Log::Info(Format("[DailyAdReward]   Total claimed: {0}", adProgress.totalAdsClaimed));
    Log::Info("[DailyAdReward]   Available again: Tomorrow at 00:00");
    return reward;
}

DailyAdRewardProgressInfo DailyAdRewardController::BuildProgressInfo() const {
    DailyAdRewardProgressInfo info;
    info.hasClaimedToday = adProgress.hasClaimedToday;
    info.energyReward = definition ? definition->energyPerDay : 0;
    // Repeats the test of CanClaim, which is not const and so cannot be called from this const
    // method.
    info.canClaim = progress && progress->state == EventState::Active && !adProgress.hasClaimedToday;
    info.lastClaimDate = adProgress.LastClaimDate();
    info.totalAdsClaimed = adProgress.totalAdsClaimed;
    info.timeUntilNextClaim = GetTimeUntilNextClaim();
    info.adZoneId = definition ? definition->adZoneId : "";
    return info;
}

lumi::TimeSpan DailyAdRewardController::GetTimeUntilNextClaim() const {
    const lumi::LocalDateTime now = Now();
    // Counts to the next midnight whether or not today's reward is taken: at 21:30 it gives 2
    // hours 30 minutes, at midnight exactly a full day.
    return now.Date().AddDays(1) - now;
}

void DailyAdRewardController::SaveCustomData() {
    if (!progress)
        return;
    // A failure to serialize is logged and goes no further: customData keeps its former text while
    // adProgress keeps the change in memory.
    try {
        progress->customData = lumi::Json::Dump(adProgress);
        Log::Info("[DailyAdReward] 💾 Saved progress");
    } catch (const std::exception& e) {
        Log::Error(std::string("[DailyAdReward] Error saving: ") + e.what());
    }
}

void DailyAdRewardController::OnEventStart() {
    Log::Info("[DailyAdRewardController] Event started: " + (definition ? definition->displayName : ""));
}

void DailyAdRewardController::OnEventEnd() {
    Log::Info("[DailyAdRewardController] Event ended: " + (definition ? definition->displayName : ""));
    Log::Info(Format("[DailyAdRewardController] Total ads watched: {0}", adProgress.totalAdsClaimed));
}

void DailyAdRewardController::OnEventExpired() {
    Log::Info("[DailyAdRewardController] Event expired: " + (definition ? definition->displayName : ""));
}

void DailyAdRewardController::ResetProgress() {
    if (!progress)
        return;
    Log::Info("[DailyAdReward] Resetting progress");
    // totalAdsClaimed is left alone, so the lifetime count survives a reset.
    adProgress.hasClaimedToday = false;
    adProgress.SetLastClaimDate(lumi::LocalDateTime::MinValue());
    // CanClaim also needs the Active state, so it is set here; the next UpdateEvent takes it from
    // the window again.
    progress->state = EventState::Active;
    SaveCustomData();
    Log::Info("[DailyAdReward] Progress reset. Ready for new day.");
}

}  // namespace Lumivale::Events
