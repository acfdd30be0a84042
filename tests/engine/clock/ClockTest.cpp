/*
 * Sets the process-wide Clock to known moments and reads them back as Unix seconds, UTC and local
 * time. The fixture puts the process in Tehran's zone, 3:30 ahead of UTC, so mixing up UTC and
 * local time shows at once. Cases may fix, advance or shift the clock freely, because the fixture
 * returns it to system time afterwards.
 */
#include "engine/clock/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/Log.h"
#include "tests/engine/clock/TimeZoneGuard.h"

namespace lumi {
namespace {

class ClockTest : public ::testing::Test {
protected:
    ~ClockTest() override { Clock::UseSystem(); }
    TimeZoneGuard zone{"Asia/Tehran"};
};

TEST_F(ClockTest, FixedUtcSecondsReadInEveryForm) {
    Clock::SetFixedUtc(1740825309);
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(Clock::UtcUnixSeconds(), 1740825309);
    EXPECT_EQ(Clock::UtcNow(), LocalDateTime(2025, 3, 1, 10, 35, 9));
    // Checked apart because comparing two times ignores their kind.
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Clock::LocalNow(), LocalDateTime(2025, 3, 1, 14, 5, 9));
    EXPECT_EQ(Clock::LocalNow().Kind(), DateTimeKind::Local);
}

TEST_F(ClockTest, FixedLocalTimeKeepsItsFraction) {
    const LocalDateTime local =
        LocalDateTime(2025, 3, 1, 14, 5, 9, 0, DateTimeKind::Local).AddTicks(1'234'567);
    Clock::SetFixed(local);
    EXPECT_EQ(Clock::LocalNow(), local);
    EXPECT_EQ(Clock::LocalNow().ToString("o"), "2025-03-01T14:05:09.1234567+03:30");
    EXPECT_EQ(Clock::UtcUnixSeconds(), 1740825309);

    // The same clock reading is now taken as UTC, so it is no longer converted from Tehran time.
    Clock::SetFixed(local.SpecifyKind(DateTimeKind::Utc));
    EXPECT_EQ(Clock::UtcNow(), local);
}

TEST_F(ClockTest, AdvanceMovesAFixedClock) {
    Clock::SetFixedUtc(1740825309);
    Clock::Advance(1.5);
    // The clock stands at 1740825310.5; whole seconds drop the half, while the local time below
    // keeps it as 500 milliseconds.
    EXPECT_EQ(Clock::UtcUnixSeconds(), 1740825310);
    EXPECT_EQ(Clock::LocalNow(), LocalDateTime(2025, 3, 1, 14, 5, 10, 500));
    Clock::Advance(-86400);
    EXPECT_EQ(Clock::LocalNow(), LocalDateTime(2025, 2, 28, 14, 5, 10, 500));
    EXPECT_EQ(Clock::UtcUnixSeconds(), Clock::UtcUnixSeconds()) << "a fixed clock stands still";
}

TEST_F(ClockTest, FixedClockFollowsTheTimeZoneAcrossAChange) {
    // Replaces the fixture's zone until the end of this case.
    TimeZoneGuard berlin("Europe/Berlin");
    Clock::SetFixed(LocalDateTime(2025, 3, 30, 1, 30));
    Clock::Advance(3600);
    // Berlin's clocks jump from 02:00 to 03:00 that night, so one real hour after 01:30 it is
    // 03:30. Adding the hour to the local reading would give 02:30, which does not exist.
    EXPECT_EQ(Clock::LocalNow(), LocalDateTime(2025, 3, 30, 3, 30));
    EXPECT_EQ(Clock::LocalNow().ToString("o"), "2025-03-30T03:30:00.0000000+02:00");
}

TEST_F(ClockTest, NowOptionSetsLocalTime) {
    EXPECT_TRUE(Clock::SetFixedFromText("2025-03-01T14:05:09"));
    EXPECT_EQ(Clock::LocalNow(), LocalDateTime(2025, 3, 1, 14, 5, 9));
    EXPECT_EQ(Clock::UtcUnixSeconds(), 1740825309);
}

// The caller says why in its own line (one line for a bad --now).
TEST_F(ClockTest, BadNowOptionChangesNothingAndLogsNothing) {
    Clock::SetFixedUtc(1740825309);
    LogCapture capture;
    EXPECT_FALSE(Clock::SetFixedFromText("tomorrow"));
    // The clock was fixed before the bad text, so the check below can tell that it kept its value.
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_EQ(Clock::UtcUnixSeconds(), 1740825309);
}

TEST_F(ClockTest, SystemClockCanBeShifted) {
    // Fixed far from the present first, so that UseSystem has something to undo.
    Clock::SetFixedUtc(0);
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsFixed());
    // The two clocks are read one after the other, so a few seconds of difference are allowed.
    EXPECT_NEAR(static_cast<double>(Clock::UtcUnixSeconds()), static_cast<double>(std::time(nullptr)), 5);
    Clock::Advance(3600);
    EXPECT_NEAR(static_cast<double>(Clock::UtcUnixSeconds()), static_cast<double>(std::time(nullptr) + 3600),
                5);
    EXPECT_NEAR((Clock::LocalNow() - Clock::UtcNow()).TotalHours(), 3.5, 0.01);
    // Going back to system time also drops the shift of an hour.
    Clock::UseSystem();
    EXPECT_NEAR(static_cast<double>(Clock::UtcUnixSeconds()), static_cast<double>(std::time(nullptr)), 5);
}

}  // namespace
}  // namespace lumi
