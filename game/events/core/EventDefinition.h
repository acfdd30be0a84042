#pragma once

#include <cstdint>
#include <string>

#include "engine/clock/LocalDateTime.h"

namespace Lumivale::Events {

// What one live event is and when it runs: the shared part of every kind's definition. Each kind
// derives from it and adds its own saved fields; the event files keep the fields as JSON.
//
// The window [calculatedStartTime, calculatedEndTime) is never saved: CalculateSchedule works it
// out from the local time it is given, by the schedule type:
//   WeeklyRecurring   from 00:00 of the latest startDayOfWeek (today counts) for durationDays;
//                     once that window has ended, the same window a week later
//   MonthlyRecurring  from 00:00 of day startDayOfMonth of this month (the month's last day
//                     when it is shorter) for durationDays; once a start that is past has
//                     ended, the next month's
//   Continuous        today, 00:00 to the next 00:00
//   OneTime           left as it was set
// Days are calendar days of local time, so a window keeps its 00:00 ends across a change to or
// from summer time.
class EventDefinition {
public:
    enum class EventScheduleType { OneTime = 0, WeeklyRecurring = 1, MonthlyRecurring = 2, Continuous = 3 };

    virtual ~EventDefinition() = default;

    // The class name of the kind ("SeasonPassDefinition"), for log lines.
    virtual const char* ClassName() const = 0;

    // True when the event can run; the base asks for an id, kinds add their own conditions.
    virtual bool IsValid() const { return !eventId.empty(); }
    virtual void CalculateSchedule(const lumi::LocalDateTime& currentTimeLocal);

    // The numbers the file holds, brought into what the schedule rules can use: at least one
    // day and at most kMaxDurationDays of window, a repeat of at most kMaxDurationDays, the two
    // unread stamps within the saved times (ReadLimits). Kinds with numbers of their own hold
    // them in their own HoldWithinRanges, which calls this one.
    void HoldWithinRanges();
    static constexpr int kMaxDurationDays = 366;

    // What keeps the schedule rules from working (a schedule type or weekday the game does not
    // know, a day of the month below 1); empty when they can. The loader refuses a definition with a problem.
    std::string ScheduleProblem() const;

    std::string eventId;
    std::string eventType;  // the kind's label, written and kept; the class is the kind
    std::string displayName;
    std::string description;
    EventScheduleType scheduleType = EventScheduleType::OneTime;
    lumi::Weekday startDayOfWeek = lumi::Weekday::Saturday;
    int startDayOfMonth = 1;
    int durationDays = 7;
    lumi::LocalDateTime calculatedStartTime;  // inclusive
    lumi::LocalDateTime calculatedEndTime;    // exclusive
    // Kept in the file for the tools that write it; no rule reads them.
    int64_t startTimeStamp = 0;
    int64_t endTimeStamp = 0;
    bool isRepeating = false;
    int repeatIntervalDays = 0;

protected:
    void CalculateWeeklySchedule(const lumi::LocalDateTime& now);
    void CalculateMonthlySchedule(const lumi::LocalDateTime& now);
    void CalculateContinuousSchedule(const lumi::LocalDateTime& now);
    // The start of the monthly window for now; `moved` tells whether it is next month's.
    lumi::LocalDateTime MonthlyWindowStart(const lumi::LocalDateTime& now, bool& moved) const;
};

}  // namespace Lumivale::Events

// The base members in file order, for the kinds' LUMI_JSON_RECORD lists.
#define LUMI_EVENT_DEFINITION_MEMBERS                                                            \
    eventId, eventType, displayName, description, scheduleType, startDayOfWeek, startDayOfMonth, \
        durationDays, startTimeStamp, endTimeStamp, isRepeating, repeatIntervalDays
