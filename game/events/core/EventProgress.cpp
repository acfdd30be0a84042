#include "game/events/core/EventProgress.h"

namespace Lumivale::Events {

EventProgress::EventProgress(std::string id, const lumi::LocalDateTime& currentTime)
    : eventId(std::move(id)) {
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

lumi::LocalDateTime EventProgress::Read(int64_t stamp, lumi::LocalDateTime& cache) {
    if (cache == lumi::LocalDateTime::MinValue() && stamp > 0)
        cache = lumi::LocalDateTime::FromUnixSecondsLocal(stamp);
    return cache;
}

void EventProgress::Write(const lumi::LocalDateTime& time, int64_t& stamp, lumi::LocalDateTime& cache) {
    cache = time;
    stamp = time.ToUnixSeconds();
}

}  // namespace Lumivale::Events
