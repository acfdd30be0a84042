#pragma once

#include <cstdint>
#include <string>

#include "engine/clock/LocalDateTime.h"
#include "engine/data/Json.h"
#include "game/events/core/EventState.h"

namespace Lumivale::Events {

// One player's saved progress in one event, a record of "events_save.json". The kind's own
// record sits in customData as JSON text, written by the kind's controller.
//
// The four times are stored as Unix seconds and read as local date-times: a time set while the
// game runs reads back with its full precision; after a reload it comes back in whole seconds,
// and a stamp of 0 reads as unset (the minimum date). NEVER_CLAIMED, 2000-01-01 00:00 local,
// marks a period without a claim and reads back as that date.
class EventProgress {
public:
    EventProgress() = default;
    // A record first seen now, not started and never claimed.
    EventProgress(std::string id, const lumi::LocalDateTime& currentTime);

    static lumi::LocalDateTime NeverClaimed();

    lumi::LocalDateTime FirstSeenTime() const { return Read(firstSeenTimeStamp, firstSeenCache_); }
    lumi::LocalDateTime LastLoginTime() const { return Read(lastLoginTimeStamp, lastLoginCache_); }
    lumi::LocalDateTime LastClaimTime() const { return Read(lastClaimTimeStamp, lastClaimCache_); }
    lumi::LocalDateTime LastUpdateTime() const { return Read(lastUpdateTimeStamp, lastUpdateCache_); }
    void SetFirstSeenTime(const lumi::LocalDateTime& time) {
        Write(time, firstSeenTimeStamp, firstSeenCache_);
    }
    void SetLastLoginTime(const lumi::LocalDateTime& time) {
        Write(time, lastLoginTimeStamp, lastLoginCache_);
    }
    void SetLastClaimTime(const lumi::LocalDateTime& time) {
        Write(time, lastClaimTimeStamp, lastClaimCache_);
    }
    void SetLastUpdateTime(const lumi::LocalDateTime& time) {
        Write(time, lastUpdateTimeStamp, lastUpdateCache_);
    }

    // An update seen at `now`: the last login becomes now, and so does the last update unless it
    // lies later (a clock set back does not move it back, so a period already seen is never
    // taken for a new one when the clock comes forward again).
    void StampUpdate(const lumi::LocalDateTime& now);

    // Times from the file within 0 and the latest a file may hold; a state the game knows.
    void HoldWithinRanges();

    std::string eventId;
    int64_t firstSeenTimeStamp = 0;
    int64_t lastLoginTimeStamp = 0;
    int64_t lastClaimTimeStamp = 0;
    int64_t lastUpdateTimeStamp = 0;
    EventState state = EventState::NotStarted;
    bool isCompleted = false;
    std::string customData;

private:
    static lumi::LocalDateTime Read(int64_t stamp, lumi::LocalDateTime& cache);
    static void Write(const lumi::LocalDateTime& time, int64_t& stamp, lumi::LocalDateTime& cache);

    mutable lumi::LocalDateTime firstSeenCache_;
    mutable lumi::LocalDateTime lastLoginCache_;
    mutable lumi::LocalDateTime lastClaimCache_;
    mutable lumi::LocalDateTime lastUpdateCache_;
};

LUMI_JSON_RECORD(EventProgress, eventId, firstSeenTimeStamp, lastLoginTimeStamp, lastClaimTimeStamp,
                 lastUpdateTimeStamp, state, isCompleted, customData)

}  // namespace Lumivale::Events
