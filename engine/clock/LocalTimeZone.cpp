#include "engine/clock/LocalTimeZone.h"

#include <algorithm>
#include <ctime>

namespace lumi {

int64_t LocalTimeZone::OffsetAt(int64_t unixSeconds) {
    const time_t t = static_cast<time_t>(unixSeconds);
    tm parts{};
    if (localtime_r(&t, &parts) == nullptr)
        return 0;
    return parts.tm_gmtoff;
}

int64_t LocalTimeZone::UnixSecondsOfCivil(int64_t civilSeconds) {
    // Offsets change at most once within a day around any time of interest, so the offsets a day
    // before and a day after are the only candidates.
    constexpr int64_t day = 86400;
    const int64_t before = OffsetAt(civilSeconds - day);
    const int64_t after = OffsetAt(civilSeconds + day);
    const int64_t withAfter = civilSeconds - after;
    if (OffsetAt(withAfter) == after) {
        const int64_t withBefore = civilSeconds - before;
        const bool shownTwice = before != after && OffsetAt(withBefore) == before;
        return shownTwice ? std::max(withBefore, withAfter) : withAfter;
    }
    return civilSeconds - before;
}

}  // namespace lumi
