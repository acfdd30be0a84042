#include "engine/clock/LocalTimeZone.h"

#include <gtest/gtest.h>

#include "engine/clock/LocalDateTime.h"
#include "tests/engine/clock/TimeZoneGuard.h"

namespace lumi {
namespace {

// Berlin springs forward on 2025-03-30 at 02:00 (to 03:00) and falls back on 2025-10-26 at 03:00 (to 02:00).
class BerlinTest : public ::testing::Test {
protected:
    TimeZoneGuard zone{"Europe/Berlin"};
};

struct InstantCase {
    int64_t unixSeconds;
    LocalDateTime local;
    const char* roundTrip;
};

TEST_F(BerlinTest, InstantsAroundTheChangesReadAsLocalTime) {
    const InstantCase cases[] = {
        {1743296399, LocalDateTime(2025, 3, 30, 1, 59, 59), "2025-03-30T01:59:59.0000000+01:00"},
        {1743296400, LocalDateTime(2025, 3, 30, 3, 0, 0), "2025-03-30T03:00:00.0000000+02:00"},
        {1761438600, LocalDateTime(2025, 10, 26, 2, 30, 0), "2025-10-26T02:30:00.0000000+01:00"},
        {1761440399, LocalDateTime(2025, 10, 26, 2, 59, 59), "2025-10-26T02:59:59.0000000+01:00"},
        {1761440400, LocalDateTime(2025, 10, 26, 2, 0, 0), "2025-10-26T02:00:00.0000000+01:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unixSeconds);
        const LocalDateTime local = LocalDateTime::FromUnixSecondsLocal(c.unixSeconds);
        EXPECT_EQ(local, c.local);
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        // Twice-shown times are written with the standard offset, as their civil reading can't tell.
        EXPECT_EQ(local.ToString("o"), c.roundTrip);
    }
}

struct CivilCase {
    LocalDateTime local;
    int64_t unixSeconds;
};

TEST_F(BerlinTest, LocalTimesAroundTheChangesBecomeInstants) {
    const CivilCase cases[] = {
        {LocalDateTime(2025, 3, 30, 1, 30), 1743294600},
        {LocalDateTime(2025, 3, 30, 1, 59, 59), 1743296399},
        {LocalDateTime(2025, 3, 30, 2, 30), 1743298200},  // skipped: read with the winter offset
        {LocalDateTime(2025, 3, 30, 3, 0), 1743296400},
        {LocalDateTime(2025, 3, 30, 3, 30), 1743298200},
        {LocalDateTime(2025, 10, 26, 1, 30), 1761435000},
        {LocalDateTime(2025, 10, 26, 2, 30), 1761442200},  // shown twice: the later one
        {LocalDateTime(2025, 10, 26, 3, 30), 1761445800},
        {LocalDateTime(2025, 7, 1, 12, 0), 1751364000},
        {LocalDateTime(2025, 1, 1, 12, 0), 1735729200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.local.ToString("yyyy-MM-dd HH:mm:ss"));
        EXPECT_EQ(c.local.ToUnixSeconds(), c.unixSeconds);
        EXPECT_EQ(c.local.SpecifyKind(DateTimeKind::Local).ToUnixSeconds(), c.unixSeconds);
    }
}

// Every instant of the two change days reads back as itself, except the first pass through the
// repeated hour, whose local reading names the second pass.
TEST_F(BerlinTest, InstantsRoundTripThroughLocalTime) {
    for (const int64_t start : {int64_t{1743289200}, int64_t{1761429600}}) {
        for (int64_t t = start; t < start + 86400; t += 60) {
            const int64_t back = LocalDateTime::FromUnixSecondsLocal(t).ToUnixSeconds();
            const bool firstPassOfRepeat = t >= 1761436800 && t < 1761440400;
            ASSERT_EQ(back, firstPassOfRepeat ? t + 3600 : t) << t;
        }
    }
}

TEST_F(BerlinTest, AddingHoursStepsTheWallClockReading) {
    const LocalDateTime before(2025, 3, 30, 1, 30, 0, 0, DateTimeKind::Local);
    const LocalDateTime later = before.AddHours(1);
    EXPECT_EQ(later, LocalDateTime(2025, 3, 30, 2, 30));
    EXPECT_EQ(later - before, TimeSpan(0, 1, 0, 0));
    // The reading 02:30 does not exist; as an instant it is one real hour after 01:30.
    EXPECT_EQ(later.ToUnixSeconds() - before.ToUnixSeconds(), 3600);
    EXPECT_EQ(later.ToUtc().ToLocal(), LocalDateTime(2025, 3, 30, 3, 30));
    // Two readings on, the clock shows 03:30: the same instant.
    EXPECT_EQ(before.AddHours(2).ToUnixSeconds(), later.ToUnixSeconds());
}

TEST_F(BerlinTest, OffsetsBesideTheChanges) {
    EXPECT_EQ(LocalTimeZone::OffsetAt(1743296399), 3600);
    EXPECT_EQ(LocalTimeZone::OffsetAt(1743296400), 7200);
    EXPECT_EQ(LocalTimeZone::OffsetAt(1761440399), 7200);
    EXPECT_EQ(LocalTimeZone::OffsetAt(1761440400), 3600);
    EXPECT_EQ(LocalDateTime(2025, 3, 30, 2, 30).OffsetFromUtc(), TimeSpan(0, 1, 0, 0));
}

TEST(LocalTimeZoneTest, TehranHasAHalfHourOffset) {
    TimeZoneGuard zone("Asia/Tehran");
    const LocalDateTime local = LocalDateTime::FromUnixSecondsLocal(1740825309).AddTicks(1'234'567);
    EXPECT_EQ(local.ToString("o"), "2025-03-01T14:05:09.1234567+03:30");
    EXPECT_EQ(local.ToUnixSeconds(), 1740825309);
}

TEST(LocalTimeZoneTest, UtcZoneIsTheIdentity) {
    TimeZoneGuard zone("UTC");
    const LocalDateTime local = LocalDateTime::FromUnixSecondsLocal(1740825309);
    EXPECT_EQ(local, LocalDateTime(2025, 3, 1, 10, 35, 9));
    EXPECT_EQ(local.ToString("o"), "2025-03-01T10:35:09.0000000+00:00");
}

}  // namespace
}  // namespace lumi
