/*
 * Represents durations as a single signed 64-bit tick count, from which parts and totals are
 * computed on demand. Fractional amounts enter through TicksFromUnits, which rounds and saturates,
 * while integer construction and the operators use plain int64 arithmetic. Since no unit is
 * stored, spans built from different units compare and combine directly.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace lumi {

// Ticks nearest to value × ticksPerUnit; the whole part is exact, the result saturates at the int64
// range and NaN gives 0.
int64_t TicksFromUnits(double value, int64_t ticksPerUnit);

// A length of time in ticks of 100 ns. Parts (Days, Hours, ...) are truncated toward zero, so a
// negative span has negative parts; totals are fractional.
class TimeSpan {
public:
    // Each unit builds on the one before it, and the int64_t type carries the products in this
    // class into 64 bits.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // The parts may exceed their usual range or be negative, as they are simply summed: 0 days, 25
    // hours equals 1 day, 1 hour.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromDays(double days) { return TimeSpan(TicksFromUnits(days, TicksPerDay)); }
    static TimeSpan FromHours(double hours) { return TimeSpan(TicksFromUnits(hours, TicksPerHour)); }
    static TimeSpan FromMinutes(double minutes) { return TimeSpan(TicksFromUnits(minutes, TicksPerMinute)); }
    static TimeSpan FromSeconds(double seconds) { return TimeSpan(TicksFromUnits(seconds, TicksPerSecond)); }
    static TimeSpan FromMilliseconds(double ms) { return TimeSpan(TicksFromUnits(ms, TicksPerMillisecond)); }

    constexpr int64_t Ticks() const { return ticks_; }
    // The parts split one length between them: -90 minutes gives Hours -1 and Minutes -30. Days
    // has no modulo, so it holds all whole days.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    // Totals express the whole length in one unit, so 90 minutes is 1.5 hours. Beyond 2^53 ticks,
    // about 28.5 years, the conversion to double can lose single ticks.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Results must fit in int64_t; nothing here saturates.
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan o) {
        ticks_ += o.ticks_;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan o) {
        ticks_ -= o.ticks_;
        return *this;
    }
    // Defaulting this also supplies ==, so 60 seconds equals 1 minute.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

}  // namespace lumi
