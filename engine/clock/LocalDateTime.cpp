/*
 * Implements a date-time as a count of ticks since 0001-01-01 plus a kind that says whether it is
 * UTC, local or unspecified. Calendar fields are computed from the ticks on demand, and the
 * constructors keep the ticks between 0 and MaxTicks. Conversions between UTC and local time go
 * through whole Unix-style seconds, because that is the unit LocalTimeZone is asked in. ToBinary
 * and FromBinary pack the ticks and the kind into 64 bits.
 */
#include "engine/clock/LocalDateTime.h"

#include <algorithm>
#include <array>

#include "engine/clock/EnUsCulture.h"
#include "engine/clock/LocalTimeZone.h"
#include "engine/core/Log.h"

namespace lumi {
namespace {

constexpr int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// The leap days are included: 400 years have 97, 100 years have 24 and 4 years have 1. The shorter
// cycles can be a day longer, which DateOfTicks allows for.
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;

// Flags of the 64-bit form.
constexpr uint64_t kLocalFlag = uint64_t{1} << 63;
constexpr uint64_t kUtcFlag = uint64_t{1} << 62;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;

// The thirteenth entry is the length of the year, so December has an upper bound like the other
// months.
constexpr std::array<int, 13> kDaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysBeforeMonthLeap = {0,   31,  60,  91,  121, 152, 182,
                                                      213, 244, 274, 305, 335, 366};

const std::array<int, 13>& DaysBeforeMonth(int year) {
    return LocalDateTime::IsLeapYear(year) ? kDaysBeforeMonthLeap : kDaysBeforeMonth;
}

int64_t ClampTicks(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, LocalDateTime::MaxTicks);
}

// C++ division rounds towards zero, which would put times before 1970 in the wrong second. Here
// -15 by 10 gives -2, not -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Whole civil seconds of these ticks, counted like Unix seconds and rounded down.
int64_t CivilSeconds(int64_t ticks) {
    return FloorDiv(ticks - LocalDateTime::UnixEpochTicks, kTicksPerSecond);
}
int64_t TicksOfCivilSeconds(int64_t seconds) {
    constexpr int64_t lowest = -LocalDateTime::UnixEpochTicks / kTicksPerSecond;
    constexpr int64_t highest = (LocalDateTime::MaxTicks - LocalDateTime::UnixEpochTicks) / kTicksPerSecond;
    // Clamped before the multiplication, so even extreme seconds cannot overflow.
    return std::clamp(seconds, lowest, highest) * kTicksPerSecond + LocalDateTime::UnixEpochTicks;
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear;  // 1-based
};

// Peels off 400, 100, 4 and 1-year cycles from the day number. The two caps at 3 catch the last
// day of a cycle with an extra leap day. For 0004-12-31 n is 1460, and 1460 / 365 is 4; capped to
// 3 it leaves day 365 of year 4, which the leap table turns into December 31.
CivilDate DateOfTicks(int64_t ticks) {
    int n = static_cast<int>(ticks / kTicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    const int y100 = std::min(n / kDaysPer100Years, 3);
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    const int y1 = std::min(n / 365, 3);
    n -= y1 * 365;
    const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const auto& before = DaysBeforeMonth(year);
    int month = 1;
    // Ends by December at the latest, as n is always below the year's length in the last entry.
    while (n >= before[month])
        ++month;
    return {year, month, n - before[month - 1] + 1, n + 1};
}

// Counts one leap day for every fourth year, less the centuries, plus every fourth century. For
// year 5 that is 4 * 365 + 1 = 1461.
int64_t DaysBeforeYear(int year) {
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

int PullIntoRange(int value, int lowest, int highest, bool& pulled) {
    const int inRange = std::clamp(value, lowest, highest);
    // Once set, pulled stays set, so one flag covers a whole series of fields.
    pulled = pulled || inRange != value;
    return inRange;
}

}  // namespace

const char* WeekdayName(Weekday day) {
    return EnUsCulture::DayNames[static_cast<int>(day)];
}

LocalDateTime::LocalDateTime(int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks)), kind_(kind) {}

LocalDateTime::LocalDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind)
    : kind_(kind) {
    bool pulled = false;
    // Year and month are settled first because the day's limit depends on them: 2023-02-30 becomes
    // 2023-02-28, with one warning however many fields were wrong.
    const int y = PullIntoRange(year, 1, 9999, pulled);
    const int mo = PullIntoRange(month, 1, 12, pulled);
    const int d = PullIntoRange(day, 1, DaysInMonth(y, mo), pulled);
    const int h = PullIntoRange(hour, 0, 23, pulled);
    const int mi = PullIntoRange(minute, 0, 59, pulled);
    const int s = PullIntoRange(second, 0, 59, pulled);
    const int ms = PullIntoRange(millisecond, 0, 999, pulled);
    if (pulled) {
        Log::Warning("LocalDateTime: no such date-time " + std::to_string(year) + "-" +
                     std::to_string(month) + "-" + std::to_string(day) + " " + std::to_string(hour) + ":" +
                     std::to_string(minute) + ":" + std::to_string(second) + "." +
                     std::to_string(millisecond) + "; using the nearest valid one");
    }
    const int64_t days = DaysBeforeYear(y) + DaysBeforeMonth(y)[mo - 1] + d - 1;
    ticks_ = days * kTicksPerDay + h * TimeSpan::TicksPerHour + mi * TimeSpan::TicksPerMinute +
             s * kTicksPerSecond + ms * TimeSpan::TicksPerMillisecond;
}

bool LocalDateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month must be 1 to 12 to index the table; anything else has 0 days.
int LocalDateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12)
        return 0;
    const auto& before = DaysBeforeMonth(year);
    return before[month] - before[month - 1];
}

LocalDateTime LocalDateTime::FromUnixSecondsUtc(int64_t unixSeconds) {
    return LocalDateTime(TicksOfCivilSeconds(unixSeconds), DateTimeKind::Utc);
}

LocalDateTime LocalDateTime::FromUnixSecondsLocal(int64_t unixSeconds) {
    return FromUnixSecondsUtc(unixSeconds).ToLocal();
}

int LocalDateTime::Year() const {
    return DateOfTicks(ticks_).year;
}
int LocalDateTime::Month() const {
    return DateOfTicks(ticks_).month;
}
int LocalDateTime::Day() const {
    return DateOfTicks(ticks_).day;
}
int LocalDateTime::DayOfYear() const {
    return DateOfTicks(ticks_).dayOfYear;
}

// 0001-01-01 was a Monday.
Weekday LocalDateTime::DayOfWeek() const {
    return static_cast<Weekday>((ticks_ / kTicksPerDay + 1) % 7);
}

LocalDateTime LocalDateTime::AddTicks(int64_t ticks) const {
    // Both tests are arranged so that the sum is never formed when it would overflow. Out-of-range
    // results stop at the first or last tick and keep their kind.
    if (ticks > MaxTicks - ticks_)
        return LocalDateTime(MaxTicks, kind_);
    if (ticks < -ticks_)
        return LocalDateTime(0, kind_);
    return LocalDateTime(ticks_ + ticks, kind_);
}

LocalDateTime LocalDateTime::ToUtc() const {
    if (kind_ == DateTimeKind::Utc)
        return *this;
    const int64_t civil = CivilSeconds(ticks_);
    // The zone lookup works in whole seconds, so the part below a second is set aside and added
    // back afterwards. An unspecified time is treated as local here.
    const int64_t fraction = ticks_ - TicksOfCivilSeconds(civil);
    const int64_t instant = LocalTimeZone::UnixSecondsOfCivil(civil);
    return LocalDateTime(TicksOfCivilSeconds(instant) + fraction, DateTimeKind::Utc);
}

LocalDateTime LocalDateTime::ToLocal() const {
    if (kind_ == DateTimeKind::Local)
        return *this;
    // The ticks are read as a UTC instant, so an unspecified time counts as UTC here, the opposite
    // of ToUtc.
    const int64_t offset = LocalTimeZone::OffsetAt(CivilSeconds(ticks_));
    return LocalDateTime(ticks_, DateTimeKind::Local).AddTicks(offset * kTicksPerSecond);
}

TimeSpan LocalDateTime::OffsetFromUtc() const {
    if (kind_ == DateTimeKind::Utc)
        return TimeSpan::Zero();
    // The offset is the civil reading minus its instant: noon that is 09:00 UTC gives three hours.
    const int64_t civil = CivilSeconds(ticks_);
    return TimeSpan::FromTicks((civil - LocalTimeZone::UnixSecondsOfCivil(civil)) * kTicksPerSecond);
}

int64_t LocalDateTime::ToUnixSeconds() const {
    return CivilSeconds(ToUtc().ticks_);
}

// The low 62 bits hold the ticks and the top two the kind. A local time is stored as its UTC
// instant, so reading it back in another time zone gives that zone's clock time.
int64_t LocalDateTime::ToBinary() const {
    switch (kind_) {
        case DateTimeKind::Utc:
            return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | kUtcFlag);
        case DateTimeKind::Local: {
            // An instant before year 1 in UTC wraps around below the ceiling.
            int64_t utcTicks = ticks_ - OffsetFromUtc().Ticks();
            if (utcTicks < 0)
                utcTicks += kTicksCeiling;
            return static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | kLocalFlag);
        }
        case DateTimeKind::Unspecified:
            break;
    }
    return ticks_;
}

LocalDateTime LocalDateTime::FromBinary(int64_t data) {
    const uint64_t bits = static_cast<uint64_t>(data);
    const int64_t ticks = static_cast<int64_t>(bits & (kUtcFlag - 1));
    if (bits & kLocalFlag) {
        // Undoes the wrap made by ToBinary. Real dates lie far below the ceiling, so a value
        // within a day of it can only stand for a negative instant: three hours under the ceiling
        // means minus three hours.
        const int64_t utcTicks = ticks > kTicksCeiling - kTicksPerDay ? ticks - kTicksCeiling : ticks;
        const int64_t offset = LocalTimeZone::OffsetAt(CivilSeconds(utcTicks));
        return LocalDateTime(utcTicks + offset * kTicksPerSecond, DateTimeKind::Local);
    }
    // The constructor clamps ticks beyond MaxTicks, so arbitrary bits still give a date in range.
    return LocalDateTime(ticks, bits & kUtcFlag ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace lumi
