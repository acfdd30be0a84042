/*
 * Answers the current time from one UTC tick count, either a fixed value or the system clock plus
 * a shift. UtcNow, LocalNow and UtcUnixSeconds all derive from UtcTicks, so they follow the same
 * mode.
 */
#include "engine/clock/Clock.h"

#include <chrono>
#include <string>


namespace lumi {
namespace {

int64_t SystemUtcTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<Ticks>(sinceEpoch).count() + LocalDateTime::UnixEpochTicks;
}

}  // namespace

int64_t Clock::UtcTicks() {
    // The shift is ignored while the clock is fixed, but SetFixed does not clear it; only
    // UseSystem does.
    return fixed_ ? fixedUtcTicks_ : SystemUtcTicks() + shiftTicks_;
}

int64_t Clock::UtcUnixSeconds() {
    return UtcNow().ToUnixSeconds();
}

LocalDateTime Clock::UtcNow() {
    return LocalDateTime(UtcTicks(), DateTimeKind::Utc);
}

LocalDateTime Clock::LocalNow() {
    return UtcNow().ToLocal();
}

void Clock::SetFixed(LocalDateTime time) {
    fixed_ = true;
    fixedUtcTicks_ = time.ToUtc().Ticks();
}

void Clock::SetFixedUtc(int64_t unixSeconds) {
    SetFixed(LocalDateTime::FromUnixSecondsUtc(unixSeconds));
}

bool Clock::SetFixedFromText(std::string_view text) {
    LocalDateTime time;
    if (!LocalDateTime::TryParseRoundTrip(text, time))
        return false;
    SetFixed(time);
    return true;
}

void Clock::Advance(double seconds) {
    const int64_t ticks = TicksFromUnits(seconds, TimeSpan::TicksPerSecond);
    if (fixed_) {
        // Going through AddTicks keeps the fixed time inside the range LocalDateTime can hold,
        // instead of overflowing.
        fixedUtcTicks_ = UtcNow().AddTicks(ticks).Ticks();
    } else {
        shiftTicks_ += ticks;
    }
}

void Clock::UseSystem() {
    fixed_ = false;
    shiftTicks_ = 0;
}

}  // namespace lumi
