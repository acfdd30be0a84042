/*
 * Runs a row of daily rewards, claimed in order, that starts over with each new window. The row
 * lives in dailyProgress and is written to the progress record's customData after each change,
 * while the claim and update times sit in the progress record itself. UpdateEvent has to run
 * first, as it sets the window and the state that CanClaim relies on. ClaimReward goes through
 * CanClaim and BuildProgressInfo, which may itself reset a finished row. A definition is kept only
 * together with a progress record, so a check of the definition covers both.
 */
#include "game/events/dailyreward/DailyRewardController.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/text/Format.h"
#include "game/events/core/EventProgress.h"
#include "game/events/core/KindRecord.h"
#include "game/events/dailyreward/DailyRewardDefinition.h"
#include "game/orders/rewards/RewardData.h"

using lumi::LocalDateTime;
using lumi::Log;

namespace Lumivale::Events {
namespace {

std::string Marks(const std::vector<bool>& flags, const char* claimed, const char* open) {
    std::string row;
    for (const bool flag : flags)
        row += flag ? claimed : open;
    return row;
}

}  // namespace

int DailyRewardController::TotalDays() const {
    return definition ? definition->totalDays : 0;
}

void DailyRewardController::OnInitialized() {
    if (progress->customData.empty()) {
        Log::Info("[DailyRewardController] ❌ No saved customData - creating fresh");
        dailyProgress = DailyRewardProgress(TotalDays());
        SaveCustomData();
        return;
    }
    DailyRewardProgress loaded;
    // JSON null and a broken text end the same way: a fresh row, saved at once so customData is
    // readable next time.
    if (KindRecord::Read(progress->customData, loaded, "[DailyRewardController] ❌ Error parsing customData: ") !=
        KindRecord::Outcome::Read) {
        dailyProgress = DailyRewardProgress(TotalDays());
        SaveCustomData();
        return;
    }
    // A row saved before the config gained slots grows to the new length; claims stay.
    if (static_cast<int>(loaded.claimedDays.size()) < TotalDays())
        loaded.claimedDays.resize(static_cast<size_t>(TotalDays()), false);
    dailyProgress = std::move(loaded);
}

void DailyRewardController::SaveCustomData() {
    // This only updates the text in the progress record; it does not write the file.
    progress->customData = lumi::Json::Dump(dailyProgress, lumi::JsonStyle::Pretty);
    Log::Info("[DailyReward] Saved: " + Marks(dailyProgress.claimedDays, "T", "F"));
}

// ---- Update

void DailyRewardController::UpdateEvent(const LocalDateTime& now) {
    if (!definition)
        return;
    currentTime = now;
    definition->CalculateSchedule(now);
    // The state is set before the reset check, so an event outside its window keeps its row.
    if (SetStateFromWindow(now) == EventState::Active) {
        // An update last seen before the window's first day belongs to an earlier window. If the
        // window starts on the 6th, a last update on the 5th resets the row and one on the 6th
        // keeps it.
        if (progress->LastUpdateTime().Date() < definition->calculatedStartTime.Date()) {
            Log::Info("[DailyReward] 🔄 NEW WEEK DETECTED - resetting");
            ResetProgress();
        } else {
            Log::Info("[DailyReward] Same week - keeping progress");
        }
    }
    // Must come after the comparison above: stamped earlier, the last update would be now and no
    // new week would be noticed.
    progress->StampUpdate(now);
}

void DailyRewardController::ResetProgress() {
    if (!definition)
        return;
    dailyProgress = DailyRewardProgress(TotalDays());
    progress->isCompleted = false;
    progress->state = EventState::Active;
    // Otherwise a claim made earlier the same day would still count and block the first slot of
    // the fresh row.
    progress->SetLastClaimTime(EventProgress::NeverClaimed());
    SaveCustomData();
    Log::Info(lumi::Format("[DailyReward] ✅ Reset complete. Claimed count should be 0: {0}", GetClaimedCount()));
    Log::Info(progress->customData);
}

// ---- Claims

int DailyRewardController::GetNextClaimableDay() const {
    const auto& flags = dailyProgress.claimedDays;
    // The first open slot, counted from 0: claimed, claimed, open gives 2. With every slot claimed
    // it is the row's length, which callers compare with TotalDays.
    return static_cast<int>(std::find(flags.begin(), flags.end(), false) - flags.begin());
}

int DailyRewardController::GetClaimedCount() const {
    return static_cast<int>(std::count(dailyProgress.claimedDays.begin(), dailyProgress.claimedDays.end(), true));
}

bool DailyRewardController::IsFullyCompleted() const {
    return GetClaimedCount() == TotalDays();
}

bool DailyRewardController::HasClaimedInCurrentPeriod(const LocalDateTime& time) const {
    if (!progress)
        return false;
    const LocalDateTime lastClaim = progress->LastClaimTime();
    // Both forms of "no claim" end here: the unset minimum date of a new record and the date a
    // reset writes.
    if (lastClaim == LocalDateTime::MinValue() || lastClaim <= EventProgress::NeverClaimed())
        return false;
    // A claim from later than today (the clock was set back) also counts as today's.
    return GetCurrentClaimDay(time) <= lastClaim;
}

// More than a read: a fully claimed row whose last claim lies before the current window is reset
// and saved here, so asking for the info or for CanClaim can change the progress.
DailyRewardProgressInfo DailyRewardController::BuildProgressInfo() {
    DailyRewardProgressInfo info(TotalDays());
    if (!definition)
        return info;
    if (GetNextClaimableDay() >= TotalDays() && progress->LastClaimTime() < definition->calculatedStartTime) {
        Log::Info("[DailyReward] GetProgressInfo: all claimed but new week detected — resetting");
        ResetProgress();
    }
    const LocalDateTime now = Now();
    // Loading lengthens a short row but never cuts a long one, so after the definition drops from
    // 7 days to 5 only the shared 5 flags are copied.
    const size_t shared = std::min(info.claimedDays.size(), dailyProgress.claimedDays.size());
    std::copy_n(dailyProgress.claimedDays.begin(), shared, info.claimedDays.begin());
    info.currentDay = GetNextClaimableDay();
    info.consecutiveDays = dailyProgress.consecutiveDays;
    info.canClaimToday = info.currentDay < TotalDays() && !HasClaimedInCurrentPeriod(now);
    info.timeUntilNextDay = GetNextClaimPeriodStart(now) - now;
    info.timeUntilExpiry = definition->calculatedEndTime - now;
    return info;
}

std::any DailyRewardController::GetProgressInfo() {
    return BuildProgressInfo();
}

bool DailyRewardController::CanClaim() {
    // The state is the one the last update or reset left, not worked out again from the clock.
    if (!definition || State() != EventState::Active)
        return false;
    const DailyRewardProgressInfo info = BuildProgressInfo();
    return info.currentDay < TotalDays() && !HasClaimedInCurrentPeriod(Now());
}

std::shared_ptr<RewardData> DailyRewardController::ClaimReward() {
    if (!CanClaim()) {
        Log::Warning("[DailyReward] ❌ Cannot claim right now");
        return nullptr;
    }
    // Read after CanClaim, since a reset in there moves the next day back to 0.
    const int day = GetNextClaimableDay();
    // The rewards list may be shorter than totalDays or hold an empty slot. Returning before
    // anything is recorded leaves the day unclaimed.
    if (day >= static_cast<int>(definition->rewards.size()) || !definition->rewards[static_cast<size_t>(day)]) {
        Log::Warning("[DailyReward] ❌ No more rewards");
        return nullptr;
    }
    const RewardData& slot = *definition->rewards[static_cast<size_t>(day)];
    dailyProgress.claimedDays[static_cast<size_t>(day)] = true;
    dailyProgress.consecutiveDays += 1;
    // This is what closes the current period: HasClaimedInCurrentPeriod looks at this time and not
    // at the flags.
    progress->SetLastClaimTime(Now());
    SaveCustomData();
    Log::Info(lumi::Format("[DailyReward] ✅ Claimed day {0}: {1} x{2} ({3}/{4}) {5}", day + 1,
                           RewardTypeName(slot.type), slot.amount, GetClaimedCount(), TotalDays(),
                           Marks(dailyProgress.claimedDays, "✅", "⬜")));
    // A copy: callers mark the record, and the slot must pay again in a later week.
    auto reward = std::make_shared<RewardData>();
    // Fields not listed here keep the values of a new RewardData.
    reward->type = slot.type;
    reward->amount = slot.amount;
    reward->description = slot.description;
    reward->itemData = slot.itemData;
    reward->icon = slot.icon;
    reward->animatedPrefab = slot.animatedPrefab;
    reward->visualType = slot.visualType;
    return reward;
}

// ---- Hooks

void DailyRewardController::OnEventStart() {
    // The hooks read the definition without a check, so they need an Initialize that succeeded.
    Log::Info("[DailyRewardController] Event started: " + definition->displayName);
    Log::Info("[DailyRewardController] Week runs from " + definition->calculatedStartTime.ToString("ddd MMM dd") +
              " to " + definition->calculatedEndTime.ToString("ddd MMM dd"));
}

void DailyRewardController::OnEventEnd() {
    Log::Info("[DailyRewardController] Event completed: " + definition->displayName);
    Log::Info(lumi::Format("[DailyRewardController] Player claimed {0}/{1} rewards", GetClaimedCount(), TotalDays()));
}

// SetStateFromWindow calls this on each update at or after the end. The weekly, monthly and daily
// rules have moved their windows on by then, so in UpdateEvent it is one-time events that reach
// it.
void DailyRewardController::OnEventExpired() {
    Log::Info("[DailyRewardController] Event expired: " + definition->displayName);
    Log::Info(lumi::Format("[DailyRewardController] Player claimed {0}/{1} rewards before expiration",
                           GetClaimedCount(), TotalDays()));
}

}  // namespace Lumivale::Events
