#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/clock/TimeSpan.h"

namespace lumi {

// What a date-time's civil fields are relative to. Unspecified times are read as local time when turned
// into an instant (ToUtc, ToUnixSeconds) and as UTC by ToLocal.
enum class DateTimeKind { Unspecified, Utc, Local };

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// English name of the weekday ("Saturday").
const char* WeekdayName(Weekday day);

// A civil date and time in the proleptic Gregorian calendar: ticks of 100 ns since 0001-01-01 00:00
// up to the end of 9999-12-31, with a kind. Arithmetic and comparisons work on the civil ticks alone
// and ignore the kind, so adding hours to a local time steps its wall-clock reading, not elapsed time.
// Results that would leave the range stop at its ends.
class LocalDateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // 0001-01-01 00:00, unspecified: the value the game treats as "unset".
    constexpr LocalDateTime() = default;
    LocalDateTime(int64_t ticks, DateTimeKind kind);
    // Fields out of range are pulled into range (day 31 of April becomes the 30th) with a warning.
    LocalDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                  int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static LocalDateTime MinValue() { return LocalDateTime(); }
    static LocalDateTime MaxValue() { return LocalDateTime(MaxTicks, DateTimeKind::Unspecified); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    static LocalDateTime FromUnixSecondsUtc(int64_t unixSeconds);
    // The local time (process time zone) at that instant.
    static LocalDateTime FromUnixSecondsLocal(int64_t unixSeconds);
    // Reverses ToBinary; a local value is brought into the current time zone.
    static LocalDateTime FromBinary(int64_t data);

    // Round-trip text ("o"): yyyy-MM-ddTHH:mm:ss with 0 to 7 fraction digits after a '.', then "Z"
    // (a UTC time), an offset such as "+03:30" (that instant as local time) or nothing (unspecified).
    static bool TryParseRoundTrip(std::string_view text, LocalDateTime& out);
    // The default text form, "M/d/yyyy h:mm:ss tt" ("3/1/2025 2:05:09 PM"); the result is unspecified.
    static bool TryParseDefault(std::string_view text, LocalDateTime& out);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    Weekday DayOfWeek() const;
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    LocalDateTime Date() const { return LocalDateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    LocalDateTime AddTicks(int64_t ticks) const;
    LocalDateTime AddDays(double days) const { return AddTicks(TicksFromUnits(days, TimeSpan::TicksPerDay)); }
    LocalDateTime AddHours(double hours) const {
        return AddTicks(TicksFromUnits(hours, TimeSpan::TicksPerHour));
    }
    LocalDateTime AddMinutes(double minutes) const {
        return AddTicks(TicksFromUnits(minutes, TimeSpan::TicksPerMinute));
    }
    LocalDateTime AddSeconds(double seconds) const {
        return AddTicks(TicksFromUnits(seconds, TimeSpan::TicksPerSecond));
    }
    LocalDateTime SpecifyKind(DateTimeKind kind) const { return LocalDateTime(ticks_, kind); }

    // The same instant as UTC or as local time; a time already of that kind comes back unchanged.
    LocalDateTime ToUtc() const;
    LocalDateTime ToLocal() const;
    // How far this civil time is ahead of UTC: zero for UTC, else the time zone's offset at that time.
    TimeSpan OffsetFromUtc() const;
    // Whole seconds since 1970-01-01 00:00 UTC, the fraction dropped (rounded down).
    int64_t ToUnixSeconds() const;
    // 64-bit form: an unspecified time is its ticks; a UTC time sets bit 62; a local time sets bit 63
    // and holds its UTC ticks.
    int64_t ToBinary() const;

    // .NET-style format: a one-letter standard format ("o", "s", "u", "d", "D", "t", "T", "f", "F",
    // "g", "G", "M", "Y", "R", in the en-US culture) or a custom pattern ("yyyy-MM-dd HH:mm:ss").
    std::string ToString(std::string_view format) const;
    // The default text form, "M/d/yyyy h:mm:ss tt".
    std::string ToString() const { return ToString("G"); }

    LocalDateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    LocalDateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(const LocalDateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr bool operator==(const LocalDateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const LocalDateTime& other) const {
        return ticks_ <=> other.ticks_;
    }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace lumi
