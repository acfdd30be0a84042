/*
 * Checks the window that EventDefinition::CalculateSchedule gives for a moment, by weekly,
 * monthly, continuous and one-time rules. Most of the checking is a table: a row names a zone, a
 * rule and a UTC instant, and the test turns the instant into local time and compares both ends of
 * the window as text. The separate tests at the end cover a window set by hand and the values that
 * ScheduleProblem reports.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/clock/LocalDateTime.h"
#include "game/events/core/EventDefinition.h"
#include "tests/engine/clock/TimeZoneGuard.h"

namespace {

using lumi::LocalDateTime;
using Lumivale::Events::EventDefinition;
using Schedule = EventDefinition::EventScheduleType;

// Adds nothing but a class name, so the tests exercise the base class's own schedule rules.
struct PlainDefinition : EventDefinition {
    const char* ClassName() const override { return "PlainDefinition"; }
};

// One row of the table. The instant is in UTC so that the same moment can be tried in several
// zones, while the expected ends are local wall-clock times.
struct ScheduleCase {
    const char* name;
    const char* zone;
    Schedule type;
    int startDay;  // weekday (0 Sunday) for weekly, day of the month for monthly
    int durationDays;
    const char* instant;  // round-trip text of the moment, in UTC
    const char* start;    // the expected window, local
    const char* end;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScheduleCase. Failures then show the row's name instead of its raw bytes.
void PrintTo(const ScheduleCase& row, std::ostream* out) {
    *out << row.name;
}

class EventScheduleTest : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(EventScheduleTest, TheWindowFollowsTheRuleInLocalTime) {
    const ScheduleCase& row = GetParam();
    // Must come before ToLocal and CalculateSchedule, since both depend on the local zone.
    lumi::TimeZoneGuard zone(row.zone);
    LocalDateTime instant;
    ASSERT_TRUE(LocalDateTime::TryParseRoundTrip(row.instant, instant));
    PlainDefinition definition;
    definition.eventId = "test";
    definition.scheduleType = row.type;
    // startDay has two meanings, chosen by the rule. Continuous rows also take the second branch,
    // but their expected windows do not depend on the day or on durationDays: they carry 7 and
    // still get a single day.
    if (row.type == Schedule::WeeklyRecurring)
        definition.startDayOfWeek = static_cast<lumi::Weekday>(row.startDay);
    else
        definition.startDayOfMonth = row.startDay;
    definition.durationDays = row.durationDays;

    definition.CalculateSchedule(instant.ToLocal());
    EXPECT_EQ(definition.calculatedStartTime.ToString("yyyy-MM-dd HH:mm"), row.start);
    EXPECT_EQ(definition.calculatedEndTime.ToString("yyyy-MM-dd HH:mm"), row.end);
}

constexpr int kSaturday = 6;

// Weekly example: three days from March 1 end on March 4, so on March 5 the window is March 8 to
// 11. Monthly example: 20:30 UTC on March 25 is midnight of the 26th in Tehran, exactly the end of
// the 25-day window from March 1, and April's is chosen; the end is therefore exclusive here. The
// month before is not consulted: on February 10 the day-31 rule gives February 28, although 25
// days from January 31 would still be running. Lengths are calendar days: 168 hours from March 29
// in Berlin would end at 01:00, not midnight.
INSTANTIATE_TEST_SUITE_P(
    Rules, EventScheduleTest,
    ::testing::Values(
        // Weekly from Saturday 00:00 (2025-03-01 is a Saturday); Tehran is 3:30 ahead of UTC.
        ScheduleCase{"WeeklyStartsThatSaturday", "Asia/Tehran", Schedule::WeeklyRecurring, kSaturday, 7,
                     "2025-02-28T20:30:00Z", "2025-03-01 00:00", "2025-03-08 00:00"},
        ScheduleCase{"WeeklyOnFridayNight", "Asia/Tehran", Schedule::WeeklyRecurring, kSaturday, 7,
                     "2025-03-07T20:29:00Z", "2025-03-01 00:00", "2025-03-08 00:00"},
        ScheduleCase{"WeeklyMovesOnAtSaturday", "Asia/Tehran", Schedule::WeeklyRecurring, kSaturday, 7,
                     "2025-03-07T20:30:00Z", "2025-03-08 00:00", "2025-03-15 00:00"},
        // The same moment is still Friday afternoon in New York.
        ScheduleCase{"WeeklyInAnotherZone", "America/New_York", Schedule::WeeklyRecurring, kSaturday, 7,
                     "2025-03-07T20:30:00Z", "2025-03-01 00:00", "2025-03-08 00:00"},
        ScheduleCase{"WeeklyShortWindowPassedLiesAhead", "Asia/Tehran", Schedule::WeeklyRecurring, kSaturday,
                     3, "2025-03-05T08:00:00Z", "2025-03-08 00:00", "2025-03-11 00:00"},
        // Berlin springs forward on Sunday 2025-03-30 and falls back on Sunday 2025-10-26: the
        // window keeps its midnight ends.
        ScheduleCase{"WeeklyAcrossSpringForward", "Europe/Berlin", Schedule::WeeklyRecurring, kSaturday, 7,
                     "2025-03-30T10:00:00Z", "2025-03-29 00:00", "2025-04-05 00:00"},
        ScheduleCase{"WeeklyAcrossFallBack", "Europe/Berlin", Schedule::WeeklyRecurring, kSaturday, 7,
                     "2025-10-26T01:30:00Z", "2025-10-25 00:00", "2025-11-01 00:00"},
        // Monthly from day 31: the month's last day when it is shorter.
        ScheduleCase{"MonthlyDay31InFebruary", "Asia/Tehran", Schedule::MonthlyRecurring, 31, 25,
                     "2025-02-10T08:00:00Z", "2025-02-28 00:00", "2025-03-25 00:00"},
        ScheduleCase{"MonthlyDay31InALeapFebruary", "Asia/Tehran", Schedule::MonthlyRecurring, 31, 25,
                     "2024-02-10T08:00:00Z", "2024-02-29 00:00", "2024-03-25 00:00"},
        ScheduleCase{"MonthlyDay31InApril", "Asia/Tehran", Schedule::MonthlyRecurring, 31, 25,
                     "2025-04-10T08:00:00Z", "2025-04-30 00:00", "2025-05-25 00:00"},
        // Day 1 for 25 days: the 26th already names next month's window, December's is January's.
        ScheduleCase{"MonthlyOnThe25th", "Asia/Tehran", Schedule::MonthlyRecurring, 1, 25,
                     "2025-03-25T20:29:00Z", "2025-03-01 00:00", "2025-03-26 00:00"},
        ScheduleCase{"MonthlyOnThe26th", "Asia/Tehran", Schedule::MonthlyRecurring, 1, 25,
                     "2025-03-25T20:30:00Z", "2025-04-01 00:00", "2025-04-26 00:00"},
        ScheduleCase{"MonthlyAfterDecember", "Asia/Tehran", Schedule::MonthlyRecurring, 1, 25,
                     "2025-12-27T08:00:00Z", "2026-01-01 00:00", "2026-01-26 00:00"},
        ScheduleCase{"MonthlyStartLaterThisMonth", "Asia/Tehran", Schedule::MonthlyRecurring, 15, 25,
                     "2025-03-10T08:00:00Z", "2025-03-15 00:00", "2025-04-09 00:00"},
        ScheduleCase{"MonthlyAcrossSpringForward", "Europe/Berlin", Schedule::MonthlyRecurring, 1, 31,
                     "2025-03-30T12:00:00Z", "2025-03-01 00:00", "2025-04-01 00:00"},
        // Continuous: always today.
        ScheduleCase{"ContinuousAtTheLastSecond", "Asia/Tehran", Schedule::Continuous, 1, 7,
                     "2025-03-01T20:29:59Z", "2025-03-01 00:00", "2025-03-02 00:00"},
        ScheduleCase{"ContinuousAtMidnight", "Asia/Tehran", Schedule::Continuous, 1, 7,
                     "2025-03-01T20:30:00Z", "2025-03-02 00:00", "2025-03-03 00:00"},
        ScheduleCase{"ContinuousOnTheShortDay", "America/New_York", Schedule::Continuous, 1, 7,
                     "2025-03-09T12:00:00Z", "2025-03-09 00:00", "2025-03-10 00:00"}),
    [](const ::testing::TestParamInfo<ScheduleCase>& info) { return std::string(info.param.name); });

// The type is left at its default, and the two ends are set by hand. Calculating ten days on, well
// past the end, must not move them as a recurring rule would.
TEST(EventScheduleTest, AOneTimeWindowStaysAsItWasSet) {
    PlainDefinition definition;
    const LocalDateTime start(2025, 3, 2, 10, 0, 0, 0, lumi::DateTimeKind::Local);
    definition.calculatedStartTime = start;
    definition.calculatedEndTime = start.AddDays(2);
    definition.CalculateSchedule(start.AddDays(10));
    EXPECT_EQ(definition.calculatedStartTime, start);
    EXPECT_EQ(definition.calculatedEndTime, start.AddDays(2));
}

TEST(EventScheduleTest, ValuesTheRulesCannotUseAreNamed) {
    PlainDefinition definition;
    EXPECT_EQ(definition.ScheduleProblem(), "");
    // Weekdays run from 0 to 6, so 9 names no day. The message has to carry both the field's name
    // and the bad value.
    definition.startDayOfWeek = static_cast<lumi::Weekday>(9);
    EXPECT_NE(definition.ScheduleProblem().find("startDayOfWeek 9"), std::string::npos);
    // Put back to a valid day, so that the next message can be about the day of the month alone.
    definition.startDayOfWeek = lumi::Weekday::Monday;
    // Days of the month start at 1. A day too large for a given month is another matter: the table
    // shows 31 falling back to the month's last day.
    definition.startDayOfMonth = 0;
    EXPECT_NE(definition.ScheduleProblem().find("startDayOfMonth 0"), std::string::npos);
}

}  // namespace
