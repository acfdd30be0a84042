#pragma once

#include <string>

#include "engine/clock/LocalDateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/data/Json.h"
#include "game/events/core/DateText.h"

namespace Lumivale::Events {

// The daily shop offer's record in the event's customData (compact JSON): today's offer taken,
// and when the last one was (round-trip text, empty until the first).
struct DailyShopOfferProgress {
    lumi::LocalDateTime LastClaimDate() const { return DateText::Read(lastClaimDateString, lastClaimDate_); }
    void SetLastClaimDate(const lumi::LocalDateTime& date) { DateText::Write(date, lastClaimDateString, lastClaimDate_); }

    bool hasClaimedToday = false;
    std::string lastClaimDateString;

private:
    mutable lumi::LocalDateTime lastClaimDate_;
};

LUMI_JSON_RECORD(DailyShopOfferProgress, hasClaimedToday, lastClaimDateString)

struct DailyShopOfferProgressInfo {
    bool hasClaimedToday = false;
    bool canClaim = false;
    lumi::TimeSpan timeUntilNextClaim;
};

}  // namespace Lumivale::Events
