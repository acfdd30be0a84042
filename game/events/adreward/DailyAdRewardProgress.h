#pragma once

#include <string>

#include "engine/clock/LocalDateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/data/Json.h"
#include "game/events/core/DateText.h"

namespace Lumivale::Events {

// The daily ad reward's record in the event's customData (compact JSON): today's gift taken,
// when the last one was taken (round-trip text), and how many were ever taken.
struct DailyAdRewardProgress {
    DailyAdRewardProgress() { SetLastClaimDate(lumi::LocalDateTime::MinValue()); }

    lumi::LocalDateTime LastClaimDate() const { return DateText::Read(lastClaimDateString, lastClaimDate_); }
    void SetLastClaimDate(const lumi::LocalDateTime& date) { DateText::Write(date, lastClaimDateString, lastClaimDate_); }

    bool hasClaimedToday = false;
    std::string lastClaimDateString;
    int totalAdsClaimed = 0;

    void HoldWithinRanges() { lumi::ReadLimits::HoldCount(totalAdsClaimed); }

private:
    mutable lumi::LocalDateTime lastClaimDate_;
};

LUMI_JSON_RECORD(DailyAdRewardProgress, hasClaimedToday, lastClaimDateString, totalAdsClaimed)

// What the window and the badge read, made anew on each query.
struct DailyAdRewardProgressInfo {
    bool hasClaimedToday = false;
    int energyReward = 0;
    bool canClaim = false;
    lumi::LocalDateTime lastClaimDate;
    int totalAdsClaimed = 0;
    lumi::TimeSpan timeUntilNextClaim;  // to the next local midnight
    std::string adZoneId;
};

}  // namespace Lumivale::Events
