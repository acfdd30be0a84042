#pragma once

#include <algorithm>
#include <vector>

#include "engine/clock/TimeSpan.h"
#include "engine/data/Json.h"
#include "game/events/dailyreward/DailyRewardDefinition.h"

namespace Lumivale::Events {

// The weekly login row kept in the event's customData (pretty-printed): one flag a slot, true
// once claimed, and the claims made since the row started. currentDay is written as 0 and kept.
struct DailyRewardProgress {
    DailyRewardProgress() = default;
    explicit DailyRewardProgress(int days) : claimedDays(static_cast<size_t>(std::max(days, 0)), false) {}

    int currentDay = 0;
    std::vector<bool> claimedDays;
    int consecutiveDays = 0;

    // Counts within ReadLimits::kMaxCount, no more flags than a row can have slots.
    void HoldWithinRanges() {
        lumi::ReadLimits::HoldCount(currentDay);
        lumi::ReadLimits::HoldCount(consecutiveDays);
        if (claimedDays.size() > static_cast<size_t>(DailyRewardDefinition::kMaxDays))
            claimedDays.resize(DailyRewardDefinition::kMaxDays);
    }
};

LUMI_JSON_RECORD(DailyRewardProgress, currentDay, claimedDays, consecutiveDays)

// What the window and the badge read of the row, made anew on each query.
struct DailyRewardProgressInfo {
    explicit DailyRewardProgressInfo(int days) : claimedDays(static_cast<size_t>(std::max(days, 0)), false), totalDays(days) {}

    int currentDay = 0;  // the next slot to claim; totalDays when all are claimed
    std::vector<bool> claimedDays;
    int consecutiveDays = 0;
    bool canClaimToday = false;
    lumi::TimeSpan timeUntilNextDay;
    lumi::TimeSpan timeUntilExpiry;
    int totalDays = 0;
};

}  // namespace Lumivale::Events
