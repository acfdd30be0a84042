/*
 * Checks the ticks, the stored last known time and the date helpers of TimeManager against a clock
 * the tests control. Frame time from scene.Step drives the second ticks, while minute and day
 * ticks come from comparing the local clock with what was seen before. The fixture collects the
 * ticks by name and the offline spans in a second list. The clock is set before Initialize(),
 * which takes the starting point for later comparisons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "game/board/time/TimeManager.h"
#include "tests/game/support/ServiceTest.h"

namespace {

using lumi::Clock;
using lumi::LocalDateTime;
using lumi::LogCapture;
using lumi::Settings;
using lumi::TimeSpan;

class TimeManagerClockTest : public ServiceTest {
protected:
    TimeManagerClockTest() {
        time->OnSecondPassed.Add(this, [this] { events.push_back("second"); });
        time->OnMinutePassed.Add(this, [this] { events.push_back("minute"); });
        time->OnNewDayStarted.Add(this, [this] { events.push_back("day"); });
        time->OnGameResumedWithOfflineTime.Add(this, [this](TimeSpan away) { resumedAfter.push_back(away); });
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    // Created before the constructor body runs, which attaches the listeners to it.
    TimeManager* time = AddTimeManager();
    std::vector<std::string> events;
    std::vector<TimeSpan> resumedAfter;
};

TEST_F(TimeManagerClockTest, ALongFrameGivesOneSecondTickAndLeavesTheRestForLaterFrames) {
    time->Initialize();
    // One tick per frame at most: 3.5 s leaves 2.5 s, the next two short frames tick and leave
    // about 1.5 s and 0.5 s, and the last frame finds less than a second.
    scene.Step(3.5f);
    EXPECT_EQ(Count("second"), 1);
    scene.Step(0.01f);
    scene.Step(0.01f);
    EXPECT_EQ(Count("second"), 3);
    scene.Step(0.01f);
    EXPECT_EQ(Count("second"), 3);
}

TEST_F(TimeManagerClockTest, AMinuteTickFollowsTheLocalMinuteAndTheHour) {
    Clock::SetFixed(LocalDateTime(2025, 3, 1, 14, 5, 0, 0, lumi::DateTimeKind::Local));
    time->Initialize();
    // From 14:05:00 to 14:05:59 the minute stays the same; one more second makes it 14:06.
    Run(59);
    EXPECT_EQ(Count("minute"), 0);
    Run(1);
    EXPECT_EQ(Count("minute"), 1);
    // Exactly one hour later the minute number is the same, but the hour is not.
    Clock::Advance(3600 - 1);
    // Now 15:06, so comparing minute numbers alone would miss the change.
    Run(1);
    EXPECT_EQ(Count("minute"), 2);
    EXPECT_EQ(Count("day"), 0);
}

// A clock moved by a script step or by the player: one minute tick, and a day tick when the date
// changed, however far it went.
struct ClockJump {
    // May be negative, for a clock that is set back.
    double seconds;
    bool newDay;
};

class TimeManagerClockJumpTest : public TimeManagerClockTest,
                                 public ::testing::WithParamInterface<ClockJump> {};

TEST_P(TimeManagerClockJumpTest, AJumpOfTheClockGivesOneMinuteTick) {
    Clock::SetFixed(LocalDateTime(2025, 3, 1, 14, 5, 0, 0, lumi::DateTimeKind::Local));
    time->Initialize();
    Clock::Advance(GetParam().seconds);
    scene.Step(1.0f);
    EXPECT_EQ(Count("minute"), 1);
    EXPECT_EQ(Count("day"), GetParam().newDay ? 1 : 0);
}

// A whole day keeps hour and minute equal, so the date has to count for the minute tick too. The
// last jump leads from 1 March to 1 April, where the day of the month is the same and only the
// month tells the dates apart.
INSTANTIATE_TEST_SUITE_P(Jumps, TimeManagerClockJumpTest,
                         ::testing::Values(ClockJump{3600, false}, ClockJump{86400, true},
                                           ClockJump{7 * 86400, true}, ClockJump{-86400, true},
                                           ClockJump{31 * 86400 + 60, true}));

TEST_F(TimeManagerClockTest, ANewLocalDayIsAnnouncedWhenTheDateChangesEitherWay) {
    Clock::SetFixed(LocalDateTime(2025, 3, 1, 23, 59, 58, 0, lumi::DateTimeKind::Local));
    time->Initialize();
    LogCapture log;
    // From 23:59:58 to midnight of 2 March. Going back an hour afterwards lands on 1 March again,
    // which counts as a second new day.
    Run(2);
    EXPECT_EQ(Count("day"), 1);
    EXPECT_TRUE(log.Contains(lumi::LogLevel::Info, "[TimeManager] 🌅 New local day started: 2025-03-02"));
    // Setting the clock back across midnight is a different date too.
    Clock::Advance(-3600);
    Run(1);
    EXPECT_EQ(Count("day"), 2);
}

// Without Initialize() the first use takes the current time as its starting point, so there is a
// second tick but no false minute or day tick.
TEST_F(TimeManagerClockTest, TheClockStartsOnItsFirstUseWhenNobodyInitialisedIt) {
    Run(1);
    EXPECT_EQ(Count("second"), 1);
    EXPECT_EQ(Count("minute"), 0);
    EXPECT_EQ(Count("day"), 0);
    EXPECT_TRUE(Settings::Has(TimeManager::PREF_LAST_KNOWN_TIME));
}

TEST_F(TimeManagerClockTest, ResumingAfterMoreThanASecondReportsTheTimeAway) {
    time->Initialize();
    LogCapture log;
    scene.SendApplicationPause(true);
    Clock::Advance(5);
    scene.SendApplicationPause(false);
    ASSERT_EQ(resumedAfter.size(), 1u);
    EXPECT_EQ(resumedAfter[0], TimeSpan::FromSeconds(5));
    EXPECT_TRUE(log.Contains("[TimeManager] 🔄 Game resumed. Offline for: 5s"));

    scene.SendApplicationPause(true);
    // Half a second away is too short to be reported, so the list still holds the first entry
    // alone.
    Clock::Advance(0.5);
    scene.SendApplicationPause(false);
    EXPECT_EQ(resumedAfter.size(), 1u);
}

TEST_F(TimeManagerClockTest, TheLoadedLastKnownTimeSurvivesInitialisation) {
    const LocalDateTime previous(2025, 2, 27, 10, 0, 0, 0, lumi::DateTimeKind::Local);
    Settings::SetString(TimeManager::PREF_LAST_KNOWN_TIME, previous.ToString("o"));
    LogCapture log;
    time->Initialize();
    // The first call has already overwritten the setting with the current time. Reading it again
    // would lose the loaded value and make the time since the last session zero.
    time->Initialize();

    EXPECT_TRUE(log.Contains("[TimeManager] Loaded last known time: 2025-02-27 10:00:00"));
    EXPECT_EQ(time->GetLastKnownTime(), previous);
    EXPECT_EQ(time->GetTimeSinceLastSession(), kStart - previous);
    // The store already holds the current time for the next run.
    EXPECT_EQ(Settings::GetString(TimeManager::PREF_LAST_KNOWN_TIME), kStart.ToString("o"));
}

TEST_F(TimeManagerClockTest, AFirstRunOrAnUnreadableTimeStartsFromNow) {
    for (const char* stored : {"", "yesterday"}) {
        SCOPED_TRACE(stored);
        Settings::SetString(TimeManager::PREF_LAST_KNOWN_TIME, stored);
        // A new manager for each text, outside the scene, because the loaded time is kept once it
        // has been read.
        TimeManager fresh;
        EXPECT_EQ(fresh.GetTimeSinceLastSession(), TimeSpan::Zero());
        EXPECT_EQ(fresh.GetLastKnownTime(), kStart);
    }
}

TEST_F(TimeManagerClockTest, PauseAndQuitStoreTheCurrentTime) {
    time->Initialize();
    Clock::Advance(90);
    scene.SendApplicationPause(true);
    EXPECT_EQ(Settings::GetString(TimeManager::PREF_LAST_KNOWN_TIME), kStart.AddSeconds(90).ToString("o"));
    // A pause also moves the value in memory, which from then on is no longer the one loaded at
    // start.
    EXPECT_EQ(time->GetLastKnownTime(), kStart.AddSeconds(90));
    Clock::Advance(30);
    scene.SendApplicationQuit();
    Settings::ResetForTests();  // read back from the file
    EXPECT_EQ(Settings::GetString(TimeManager::PREF_LAST_KNOWN_TIME), kStart.AddSeconds(120).ToString("o"));
}

TEST_F(TimeManagerClockTest, DateHelpersUseLocalDates) {
    const LocalDateTime lateEvening(2025, 3, 1, 23, 59, 0);
    const LocalDateTime nextMorning(2025, 3, 2, 0, 1, 0);
    EXPECT_EQ(TimeManager::GetDaysPassed(lateEvening, nextMorning), 1);
    // Two minutes apart but on different dates, which counts as one day; the reverse order gives
    // 0, not -1.
    EXPECT_EQ(TimeManager::GetDaysPassed(nextMorning, lateEvening), 0);
    EXPECT_TRUE(TimeManager::IsDifferentDay(lateEvening, nextMorning));
    EXPECT_TRUE(TimeManager::IsSameDay(lateEvening, LocalDateTime(2025, 3, 1)));

    // The fixture's clock stands at 14:05:09, and 9:54:51 later it is midnight.
    EXPECT_EQ(time->GetTimeUntilLocalMidnight(), TimeSpan(0, 9, 54, 51));
    EXPECT_EQ(time->GetTodayLocal(), LocalDateTime(2025, 3, 1));
    EXPECT_TRUE(time->IsNewLocalDay(LocalDateTime(2025, 2, 28, 23, 0, 0)));
    EXPECT_FALSE(time->IsNewLocalDay(LocalDateTime(2025, 3, 1, 0, 0, 0)));
    // Both ends belong to the range, so one that starts and ends now is active. A start one second
    // ahead is not.
    EXPECT_TRUE(time->IsTimeRangeActive(kStart, kStart));
    EXPECT_FALSE(time->IsTimeRangeActive(kStart.AddSeconds(1), kStart.AddDays(1)));
    EXPECT_EQ(time->GetTimeRemaining(kStart.AddMinutes(5)), TimeSpan(0, 0, 5, 0));
    // A moment already past gives zero, not a negative span.
    EXPECT_EQ(time->GetTimeRemaining(kStart.AddMinutes(-5)), TimeSpan::Zero());
}

struct SpanText {
    TimeSpan span;
    const char* text;
};

// The largest unit decides the form: days bring hours and minutes, hours bring minutes, minutes
// bring seconds. Smaller units are dropped, as the 4 seconds of the first case, while a zero
// inside the form is kept, as in "3h 0m".
TEST(TimeManagerFormatTest, TimeSpansShowTheirTwoLargestParts) {
    for (const SpanText& c :
         {SpanText{TimeSpan(1, 2, 3, 4), "1d 2h 3m"}, SpanText{TimeSpan(0, 3, 0, 0), "3h 0m"},
          SpanText{TimeSpan(0, 0, 4, 5), "4m 5s"}, SpanText{TimeSpan(0, 0, 0, 59), "59s"},
          SpanText{TimeSpan::Zero(), "0s"}}) {
        EXPECT_EQ(TimeManager::FormatTimeSpan(c.span), c.text);
    }
}

TEST(TimeManagerFormatTest, SecondsShowAsMinutesAndSeconds) {
    // The fraction is cut off, as rounding to 126 would show 02:06. Minutes do not roll over into
    // hours, so 3600 shows as 60:00.
    EXPECT_EQ(TimeManager::FormatSecondsToMMSS(125.7f), "02:05");
    EXPECT_EQ(TimeManager::FormatSecondsToMMSS(3600), "60:00");
    EXPECT_EQ(TimeManager::FormatSecondsToMMSS(0), "00:00");
}

// Days have two digits, hours run to 24, and the 9 seconds are left out.
TEST(TimeManagerFormatTest, DatesUseMonthNames) {
    const LocalDateTime time(2025, 3, 1, 14, 5, 9);
    EXPECT_EQ(TimeManager::FormatDate(time), "Mar 01, 2025");
    EXPECT_EQ(TimeManager::FormatDateTime(time), "Mar 01, 2025 14:05");
}

}  // namespace
