/*
 * Keeps an event's saved times as Unix seconds, each paired with a cached date-time that Read
 * fills on first use and Write replaces together with the stamp.
 */
#include "game/events/core/EventProgress.h"

#include "engine/data/ReadLimits.h"

namespace Lumivale::Events {

EventProgress::EventProgress(std::string id, const lumi::LocalDateTime& currentTime)
    : eventId(std::move(id)) {
    // The last claim stays at stamp 0, which reads as the minimum date and not as NeverClaimed, so
    // code asking about claims must accept both.
    SetFirstSeenTime(currentTime);
    SetLastLoginTime(currentTime);
    SetLastUpdateTime(currentTime);
}

lumi::LocalDateTime EventProgress::NeverClaimed() {
    return lumi::LocalDateTime(2000, 1, 1, 0, 0, 0, 0, lumi::DateTimeKind::Local);
}

void EventProgress::StampUpdate(const lumi::LocalDateTime& now) {
    if (LastUpdateTime() <= now)
        SetLastUpdateTime(now);
    SetLastLoginTime(now);
}

void EventProgress::HoldWithinRanges() {
    for (int64_t* stamp : {&firstSeenTimeStamp, &lastLoginTimeStamp, &lastClaimTimeStamp, &lastUpdateTimeStamp})
        lumi::ReadLimits::Hold(*stamp, 0, lumi::ReadLimits::kLatestTime);
    const int known = lumi::ReadLimits::Within(static_cast<int>(state), 0, static_cast<int>(EventState::Expired));
    state = static_cast<EventState>(known);
}

lumi::LocalDateTime EventProgress::Read(int64_t stamp, lumi::LocalDateTime& cache) {
    // Once filled, the cache answers for good; a stamp changed directly after that goes unnoticed,
    // so changes belong in the setters.
    if (cache == lumi::LocalDateTime::MinValue() && stamp > 0)
        cache = lumi::LocalDateTime::FromUnixSecondsLocal(stamp);
    return cache;
}

void EventProgress::Write(const lumi::LocalDateTime& time, int64_t& stamp, lumi::LocalDateTime& cache) {
    cache = time;
    stamp = time.ToUnixSeconds();
}

}  // namespace Lumivale::Events
