/*
 * Works out when an event runs from a local time, and checks the numbers those rules rely on.
 * CalculateSchedule picks the rule for the schedule type, and the rule overwrites
 * calculatedStartTime and calculatedEndTime. The rules do no checking of their own beyond cutting
 * a day to the month's length, so a loaded definition needs HoldWithinRanges and ScheduleProblem
 * first. The recurring rules start from the window nearest to the given time and move it on by one
 * week or month when it has already ended.
 */
#include "game/events/core/EventDefinition.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/ReadLimits.h"
#include "engine/text/Format.h"

using lumi::LocalDateTime;
using lumi::Log;

namespace Lumivale::Events {
namespace {

// 00:00 of the day, clamped to the month's length, of that month.
LocalDateTime StartInMonth(int year, int month, int startDayOfMonth, lumi::DateTimeKind kind) {
    // Day 31 becomes 30 in April and 28 or 29 in February. There is no lower bound here, which is
    // why ScheduleProblem reports a day below 1.
    const int day = std::min(startDayOfMonth, LocalDateTime::DaysInMonth(year, month));
    return LocalDateTime(year, month, day, 0, 0, 0, 0, kind);
}

}  // namespace

void EventDefinition::CalculateSchedule(const LocalDateTime& currentTimeLocal) {
    switch (scheduleType) {
        case EventScheduleType::WeeklyRecurring:
            CalculateWeeklySchedule(currentTimeLocal);
            break;
        case EventScheduleType::MonthlyRecurring:
            CalculateMonthlySchedule(currentTimeLocal);
            break;
        case EventScheduleType::Continuous:
            CalculateContinuousSchedule(currentTimeLocal);
            break;
        case EventScheduleType::OneTime:
            break;
    }
    Log::Info(lumi::Format("[Event] {0} scheduled (LOCAL): {1} - {2}", eventId,
                           calculatedStartTime.ToString("MMM dd HH:mm"),
                           calculatedEndTime.ToString("MMM dd HH:mm")));
}

void EventDefinition::HoldWithinRanges() {
    // With 0 days the end would equal the start, and since the end is exclusive the event could
    // never be active.
    lumi::ReadLimits::Hold(durationDays, 1, kMaxDurationDays);
    lumi::ReadLimits::Hold(repeatIntervalDays, 0, kMaxDurationDays);
    lumi::ReadLimits::Hold(startTimeStamp, 0, lumi::ReadLimits::kLatestTime);
    lumi::ReadLimits::Hold(endTimeStamp, 0, lumi::ReadLimits::kLatestTime);
}

std::string EventDefinition::ScheduleProblem() const {
    const int schedule = static_cast<int>(scheduleType);
    // Compared as integers because an enum read as a number can hold a value that names no member;
    // the switch in CalculateSchedule would then match nothing and leave the window as it was.
    if (schedule < 0 || schedule > static_cast<int>(EventScheduleType::Continuous))
        return lumi::Format("scheduleType {0} is not a schedule (0 one-time to 3 continuous)", schedule);
    const int weekday = static_cast<int>(startDayOfWeek);
    if (weekday < 0 || weekday > 6)
        return lumi::Format("startDayOfWeek {0} is not a weekday (0 Sunday to 6 Saturday)", weekday);
    // A day past the month's end is no problem, since StartInMonth clamps it.
    if (startDayOfMonth < 1)
        return lumi::Format("startDayOfMonth {0} is below 1", startDayOfMonth);
    return {};
}

// For a Saturday start (6) on a Tuesday (2), (2 - 6 + 7) % 7 gives 3 days back; the added 7 keeps
// the difference from going negative.
void EventDefinition::CalculateWeeklySchedule(const LocalDateTime& now) {
    // Days back to the latest start weekday, today counting as 0.
    const int daysBack = (static_cast<int>(now.DayOfWeek()) - static_cast<int>(startDayOfWeek) + 7) % 7;
    const LocalDateTime latestStart = now.Date().AddDays(-daysBack);
    calculatedStartTime = latestStart;
    calculatedEndTime = latestStart.AddDays(durationDays);
    // A two-day window from Saturday ends on Monday at 00:00, so on Tuesday it moves to the coming
    // Saturday. The latest start is less than 7 days back, so a duration of 7 or more never moves.
    const bool moved = now >= calculatedEndTime;
    if (moved) {
        calculatedStartTime = calculatedStartTime.AddDays(7);
        calculatedEndTime = calculatedStartTime.AddDays(durationDays);
    }
    Log::Info("[Event] CalculateWeeklySchedule for: " + eventId);
    Log::Info("[Event]   Current LOCAL time: " + now.ToString("yyyy-MM-dd HH:mm:ss"));
    Log::Info(std::string("[Event]   Target day: ") + lumi::WeekdayName(startDayOfWeek));
    Log::Info("[Event]   Start date: " + latestStart.ToString("yyyy-MM-dd"));
    if (moved)
        Log::Info("[Event]   Moved to next week: " + calculatedStartTime.ToString("yyyy-MM-dd"));
    Log::Info("[Event] ✅ Weekly schedule (LOCAL): " + calculatedStartTime.ToString("ddd MMM dd") + " - " +
              calculatedEndTime.ToString("ddd MMM dd"));
}

// With start day 10 and 5 days, the 12th keeps this month's window, while from 00:00 on the 15th
// the start is the 10th of next month.
LocalDateTime EventDefinition::MonthlyWindowStart(const LocalDateTime& now, bool& moved) const {
    const LocalDateTime thisMonth = StartInMonth(now.Year(), now.Month(), startDayOfMonth, now.Kind());
    // A start later this month stays: that window lies ahead.
    moved = thisMonth < now.Date() && now >= thisMonth.AddDays(durationDays);
    if (!moved)
        return thisMonth;
    const bool december = now.Month() == 12;
    // December wraps to January of the next year. The day is clamped again for the new month: day
    // 30 with a one-day window, asked on January 31, gives the last day of February.
    return StartInMonth(december ? now.Year() + 1 : now.Year(), december ? 1 : now.Month() + 1,
                        startDayOfMonth, now.Kind());
}

void EventDefinition::CalculateMonthlySchedule(const LocalDateTime& now) {
    bool moved = false;
    calculatedStartTime = MonthlyWindowStart(now, moved);
    calculatedEndTime = calculatedStartTime.AddDays(durationDays);
    Log::Info("[Event] CalculateMonthlySchedule for: " + eventId);
    Log::Info("[Event]   Current LOCAL time: " + now.ToString("yyyy-MM-dd HH:mm:ss"));
    // Worked out again because MonthlyWindowStart hands back only the final start, which may be
    // next month's.
    Log::Info("[Event]   Start date (this month): " +
              StartInMonth(now.Year(), now.Month(), startDayOfMonth, now.Kind()).ToString("yyyy-MM-dd"));
    if (moved)
        Log::Info("[Event]   Moved to next month: " + calculatedStartTime.ToString("yyyy-MM-dd"));
    Log::Info("[Event] ✅ Monthly schedule (LOCAL): " + calculatedStartTime.ToString("yyyy-MM-dd") + " - " +
              calculatedEndTime.ToString("yyyy-MM-dd"));
}

// durationDays plays no part here: the window is the day that holds now, so now always lies inside
// it.
void EventDefinition::CalculateContinuousSchedule(const LocalDateTime& now) {
    calculatedStartTime = now.Date();
    calculatedEndTime = calculatedStartTime.AddDays(1);
    Log::Info("[Event] ✅ Continuous schedule (LOCAL daily): " + calculatedStartTime.ToString("yyyy-MM-dd") +
              " - " + calculatedEndTime.ToString("yyyy-MM-dd"));
}

}  // namespace Lumivale::Events
