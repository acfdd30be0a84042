#pragma once

#include <cstdint>

namespace lumi {

// The process time zone (TZ), read through the C library. After changing TZ call tzset().
class LocalTimeZone {
public:
    // Seconds the local clock is ahead of UTC at this instant.
    static int64_t OffsetAt(int64_t unixSeconds);

    // The instant at which the local clock shows these civil seconds (civil time counted like Unix
    // seconds). A time the clock skips when it springs forward is read with the offset before the jump;
    // a time it shows twice when it falls back is the later instant (standard time).
    static int64_t UnixSecondsOfCivil(int64_t civilSeconds);
};

}  // namespace lumi
