/*
 * Checks the calendar fields, arithmetic, time spans and conversions of LocalDateTime. A time is a
 * count of ticks, ten million to the second, starting at 0001-01-01, plus a kind that says how to
 * read it. Equality looks at the ticks alone, so tests that care about the kind assert it
 * separately. Tests that convert between local time and UTC fix the zone with a TimeZoneGuard
 * first, as the results depend on it.
 */
#include "engine/clock/LocalDateTime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "tests/engine/clock/TimeZoneGuard.h"

namespace lumi {
namespace {

// The first three fields build the date; the others are what must be read from it.
struct CalendarCase {
    int year, month, day;
    Weekday weekday;
    int dayOfYear;
    int daysInMonth;
};

// The dates sit at the ends of the range and around the end of February. March 1 of 1900 and
// February 29 of 2000 are both day 60: 31 + 28 + 1 in the common year, 31 + 29 in the leap year.
TEST(LocalDateTimeTest, CalendarFieldsOfKnownDates) {
    const CalendarCase cases[] = {
        {1, 1, 1, Weekday::Monday, 1, 31},          {1900, 3, 1, Weekday::Thursday, 60, 31},
        {1970, 1, 1, Weekday::Thursday, 1, 31},     {2000, 2, 29, Weekday::Tuesday, 60, 29},
        {2024, 2, 29, Weekday::Thursday, 60, 29},   {2024, 12, 31, Weekday::Tuesday, 366, 31},
        {2025, 3, 1, Weekday::Saturday, 60, 31},    {2025, 2, 1, Weekday::Saturday, 32, 28},
        {2025, 4, 30, Weekday::Wednesday, 120, 30}, {2025, 12, 31, Weekday::Wednesday, 365, 31},
        {9999, 12, 31, Weekday::Friday, 365, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        const LocalDateTime date(c.year, c.month, c.day);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.DayOfWeek(), c.weekday);
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(LocalDateTime::DaysInMonth(c.year, c.month), c.daysInMonth);
    }
    EXPECT_EQ(LocalDateTime(1970, 1, 1).Ticks(), LocalDateTime::UnixEpochTicks);
    // 739310 whole days after 0001-01-01, times 864000000000 ticks a day.
    EXPECT_EQ(LocalDateTime(2025, 3, 1).Ticks(), 638763840000000000);
    // 999 ms are 9990000 ticks; 9999 more make 9999999, the last tick of the second. MaxTicks is
    // therefore itself a valid time, and one tick more would be year 10000.
    EXPECT_EQ(LocalDateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).Ticks(), LocalDateTime::MaxTicks);
}

// Every fourth year is leap except centuries that 400 does not divide: 1900 and 2100 are common,
// 2000 and 2400 leap.
TEST(LocalDateTimeTest, LeapYears) {
    const std::pair<int, bool> cases[] = {{1, false},   {4, true},     {1900, false}, {2000, true},
                                          {2024, true}, {2025, false}, {2100, false}, {2400, true}};
    for (const auto& [year, leap] : cases) {
        EXPECT_EQ(LocalDateTime::IsLeapYear(year), leap) << year;
        EXPECT_EQ(LocalDateTime::DaysInMonth(year, 2), leap ? 29 : 28) << year;
    }
}

// Every day of the calendar: the fields read back from its ticks build the same ticks again, and the
// weekdays follow each other.
TEST(LocalDateTimeTest, EveryDayRoundTripsThroughItsFields) {
    // The division drops the time of day and leaves 3652058, the index of 9999-12-31 counted from
    // zero, so the loop has to include it.
    const int64_t lastDay = LocalDateTime::MaxTicks / TimeSpan::TicksPerDay;
    for (int64_t day = 0; day <= lastDay; ++day) {
        const LocalDateTime date(day * TimeSpan::TicksPerDay, DateTimeKind::Unspecified);
        const LocalDateTime rebuilt(date.Year(), date.Month(), date.Day());
        // ASSERT ends the test at the first wrong day, where EXPECT could report millions.
        ASSERT_EQ(rebuilt.Ticks(), date.Ticks()) << "day " << day;
        // Day 0 is a Monday and Weekday counts from Sunday as 0, hence the + 1: day 0 gives 1, day
        // 6 gives 0.
        ASSERT_EQ(static_cast<int>(date.DayOfWeek()), (day + 1) % 7) << "day " << day;
    }
}

TEST(LocalDateTimeTest, TimeFieldsAndParts) {
    // 123 ms are 1230000 ticks, and 4567 more make the 1234567 checked below. Millisecond() still
    // reads 123, as the rest is cut off.
    const LocalDateTime time = LocalDateTime(2025, 3, 1, 14, 5, 9, 123).AddTicks(4567);
    EXPECT_EQ(time.Hour(), 14);
    EXPECT_EQ(time.Minute(), 5);
    EXPECT_EQ(time.Second(), 9);
    EXPECT_EQ(time.Millisecond(), 123);
    EXPECT_EQ(time.Ticks() % TimeSpan::TicksPerSecond, 1234567);
    EXPECT_EQ(time.Date(), LocalDateTime(2025, 3, 1));
    EXPECT_EQ(time.TimeOfDay(), TimeSpan(0, 14, 5, 9) + TimeSpan::FromTicks(1234567));
}

// Adding works on the tick count, so carries into the next day, month or year follow from reading
// the fields again. The same half hour before midnight on February 28 leads to the 29th in 2024
// and to March 1 in 2025.
TEST(LocalDateTimeTest, AddingCrossesMonthAndYearEnds) {
    const LocalDateTime lastOfFebruary(2024, 2, 28, 23, 30);
    EXPECT_EQ(lastOfFebruary.AddDays(1), LocalDateTime(2024, 2, 29, 23, 30));
    EXPECT_EQ(lastOfFebruary.AddHours(1), LocalDateTime(2024, 2, 29, 0, 30));
    EXPECT_EQ(LocalDateTime(2025, 2, 28, 23, 30).AddMinutes(30), LocalDateTime(2025, 3, 1));
    EXPECT_EQ(LocalDateTime(2025, 12, 31, 23, 59, 59).AddSeconds(1), LocalDateTime(2026, 1, 1));
    EXPECT_EQ(LocalDateTime(2025, 1, 1).AddHours(-1), LocalDateTime(2024, 12, 31, 23));
    // Comparing ticks shows that the half second is kept and not rounded away.
    EXPECT_EQ(LocalDateTime(2025, 3, 1).AddSeconds(1.5).Ticks() - LocalDateTime(2025, 3, 1).Ticks(),
              15'000'000);
    EXPECT_EQ(LocalDateTime(2025, 3, 1).AddDays(0.5), LocalDateTime(2025, 3, 1, 12));
    EXPECT_EQ(LocalDateTime(2025, 3, 1).AddDays(-7).DayOfWeek(), Weekday::Saturday);
}

// A sum beyond either end of the range stops at that end instead of wrapping.
TEST(LocalDateTimeTest, AddingKeepsTheKindAndStopsAtTheRangeEnds) {
    const LocalDateTime utc = LocalDateTime(2025, 3, 1).SpecifyKind(DateTimeKind::Utc);
    EXPECT_EQ(utc.AddDays(3).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(LocalDateTime::MaxValue().AddDays(1), LocalDateTime::MaxValue());
    EXPECT_EQ(LocalDateTime::MinValue().AddSeconds(-1), LocalDateTime::MinValue());
    // This many days does not fit in 64 bits, and converting such a double to an integer is
    // undefined in C++, so the limit must apply before the conversion.
    EXPECT_EQ(LocalDateTime(2025, 3, 1).AddDays(1e300), LocalDateTime::MaxValue());
}

TEST(LocalDateTimeTest, DifferencesAreTimeSpans) {
    const LocalDateTime from(2025, 3, 1);
    const LocalDateTime to(2025, 3, 2, 1, 2, 3, 4);
    // Days() to Milliseconds() each give one part of 1 day 01:02:03.004, while the Total methods
    // give the whole span in one unit: 86400 + 3600 + 120 + 3.004 = 90123.004 seconds.
    const TimeSpan span = to - from;
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 2);
    EXPECT_EQ(span.Seconds(), 3);
    EXPECT_EQ(span.Milliseconds(), 4);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 25 + 2 / 60.0 + 3.004 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 90123.004);

    const TimeSpan back = from - to;
    // The parts of a negative span are cut towards zero; rounding down would make this -2 days.
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_LT(back, TimeSpan::Zero());
    EXPECT_EQ(from + span, to);
    EXPECT_EQ(to - span, from);
}

TEST(LocalDateTimeTest, TimeSpanFromFractionalUnits) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.25).Ticks(), 2'500);
    // The four arguments are days, hours, minutes and seconds, so this is minus one and a half
    // minutes.
    EXPECT_EQ(TimeSpan::FromMinutes(-1.5), -TimeSpan(0, 0, 1, 30));
    EXPECT_EQ(TimeSpan::FromHours(36), TimeSpan(1, 12, 0, 0));
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.25).TotalHours(), 30);
    // The whole part stays exact however large it is.
    EXPECT_EQ(TimeSpan::FromDays(3'000'000).Ticks(), 3'000'000 * TimeSpan::TicksPerDay);
    // NaN has no integer value to convert to, so it needs an answer of its own, which is zero.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
}

// Midnight local and midnight UTC compare equal although they usually name different instants. To
// compare instants, bring both to the same kind first.
TEST(LocalDateTimeTest, ComparisonsIgnoreTheKind) {
    const LocalDateTime local(2025, 3, 1, 0, 0, 0, 0, DateTimeKind::Local);
    const LocalDateTime utc = local.SpecifyKind(DateTimeKind::Utc);
    EXPECT_EQ(local, utc);
    EXPECT_LT(local, local.AddTicks(1));
    EXPECT_GT(local, local.AddTicks(-1));
}

// Each field is clamped by itself, the day to the length of its month. The second date has two bad
// fields but logs one warning, which makes three for three constructions. The warning quotes the
// fields as given, without padding.
TEST(LocalDateTimeTest, FieldsOutOfRangeArePulledInWithAWarning) {
    LogCapture capture;
    EXPECT_EQ(LocalDateTime(2025, 4, 31), LocalDateTime(2025, 4, 30));
    EXPECT_EQ(LocalDateTime(2025, 13, 1, 25), LocalDateTime(2025, 12, 1, 23));
    EXPECT_EQ(LocalDateTime(0, 1, 1), LocalDateTime::MinValue());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "2025-4-31"));
}

TEST(LocalDateTimeTest, UtcUnixSeconds) {
    const LocalDateTime epoch = LocalDateTime::FromUnixSecondsUtc(0);
    EXPECT_EQ(epoch, LocalDateTime(1970, 1, 1));
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
    const LocalDateTime example(2025, 3, 1, 10, 35, 9, 0, DateTimeKind::Utc);
    EXPECT_EQ(example.ToUnixSeconds(), 1740825309);
    EXPECT_EQ(LocalDateTime::FromUnixSecondsUtc(1740825309), example);
    // The fraction is dropped downwards, before 1970 too.
    EXPECT_EQ(example.AddSeconds(0.9).ToUnixSeconds(), 1740825309);
    // Half a second before the epoch floors to -1; cutting towards zero would give 0, the same as
    // the epoch itself.
    EXPECT_EQ(epoch.AddSeconds(-0.5).ToUnixSeconds(), -1);
}

// Unspecified times are local on the way to an instant and UTC on the way to local time.
TEST(LocalDateTimeTest, KindConversions) {
    TimeZoneGuard zone("Asia/Tehran");
    const LocalDateTime civil(2025, 3, 1, 14, 5, 9);
    const LocalDateTime utc = civil.ToUtc();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc, LocalDateTime(2025, 3, 1, 10, 35, 9));
    EXPECT_EQ(utc.ToLocal(), civil);
    EXPECT_EQ(utc.ToLocal().Kind(), DateTimeKind::Local);
    // Read as UTC, 14:05:09 moves forward by 3:30 to 17:35:09. The same reading marked Local stays
    // put in the next check.
    EXPECT_EQ(civil.ToLocal(), LocalDateTime(2025, 3, 1, 17, 35, 9));
    EXPECT_EQ(civil.SpecifyKind(DateTimeKind::Local).ToLocal(), civil);
    EXPECT_EQ(utc.ToUtc(), utc);
    EXPECT_EQ(civil.ToUnixSeconds(), 1740825309);
    EXPECT_EQ(LocalDateTime::FromUnixSecondsLocal(1740825309), civil);
    EXPECT_EQ(civil.OffsetFromUtc(), TimeSpan(0, 3, 30, 0));
    EXPECT_EQ(utc.OffsetFromUtc(), TimeSpan::Zero());
}

// The ticks fill the low 62 bits, which is enough since MaxTicks is below 2^62. The two bits above
// hold the kind: none for Unspecified, bit 62 for Utc, the sign bit for Local.
TEST(LocalDateTimeTest, BinaryForm) {
    TimeZoneGuard zone("Asia/Tehran");
    const LocalDateTime civil = LocalDateTime(2025, 3, 1, 14, 5, 9).AddTicks(1234567);
    EXPECT_EQ(civil.ToBinary(), civil.Ticks());

    const LocalDateTime utc = civil.SpecifyKind(DateTimeKind::Utc);
    EXPECT_EQ(utc.ToBinary(), civil.Ticks() | (int64_t{1} << 62));

    const LocalDateTime local = civil.SpecifyKind(DateTimeKind::Local);
    const int64_t binary = local.ToBinary();
    EXPECT_LT(binary, 0);
    // A local time is stored as its UTC instant, so its reading comes back unchanged only if the
    // zone gives the same offset when it is read. The guard therefore spans both directions.
    EXPECT_EQ(binary & ((int64_t{1} << 62) - 1), local.ToUtc().Ticks());
    EXPECT_EQ(binary & (int64_t{1} << 62), 0);

    for (const LocalDateTime& time : {civil, utc, local}) {
        const LocalDateTime back = LocalDateTime::FromBinary(time.ToBinary());
        EXPECT_EQ(back, time);
        EXPECT_EQ(back.Kind(), time.Kind());
    }
    // A local time just after year 1 whose UTC instant lies before it wraps and still comes back.
    const LocalDateTime earliest(1, 1, 1, 1, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(LocalDateTime::FromBinary(earliest.ToBinary()), earliest);
}

}  // namespace
}  // namespace lumi
