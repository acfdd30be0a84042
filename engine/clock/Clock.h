#pragma once

#include <cstdint>
#include <string_view>

#include "engine/clock/LocalDateTime.h"

namespace lumi {

// The process-wide wall clock everything reads. It follows the system clock unless a test, a replay
// script or the --now option fixes it; a fixed clock stands still until Advance moves it. Advance on the
// system clock shifts it by that much from then on. Main thread only.
class Clock {
public:
    // Whole seconds since 1970-01-01 00:00 UTC, rounded down.
    static int64_t UtcUnixSeconds();
    static LocalDateTime UtcNow();
    // Now in the process time zone (TZ).
    static LocalDateTime LocalNow();

    // Fix the clock at this time: a UTC time as it is, a local or unspecified one read in the time zone.
    static void SetFixed(LocalDateTime time);
    static void SetFixedUtc(int64_t unixSeconds);
    // The --now option: a local time as "yyyy-MM-ddTHH:mm:ss" (any round-trip text is taken). Bad text
    // answers false and leaves the clock as it was; the caller says why.
    static bool SetFixedFromText(std::string_view text);
    // Moves the clock on (or back, for a negative value); the "advance-clock" step of replay scripts.
    static void Advance(double seconds);
    // Back to the system clock, with no shift.
    static void UseSystem();
    static bool IsFixed() { return fixed_; }

private:
    static int64_t UtcTicks();

    static inline bool fixed_ = false;
    static inline int64_t fixedUtcTicks_ = 0;
    static inline int64_t shiftTicks_ = 0;
};

}  // namespace lumi
