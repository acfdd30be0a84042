/*
 * Checks how EventProgress keeps its times: with their fraction in memory, and as whole Unix
 * seconds in the saved JSON. Records are created at a fixed local noon in Tehran, then read
 * directly or sent through Dump and Parse to see what a restart would get back. The tests also fix
 * the meaning of a zero stamp and the rule that the update time does not go backwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Json.h"
#include "game/events/core/EventProgress.h"
#include "tests/engine/clock/TimeZoneGuard.h"

namespace {

using lumi::DateTimeKind;
using lumi::LocalDateTime;
using Lumivale::Events::EventProgress;
using Lumivale::Events::EventState;

class EventProgressTest : public ::testing::Test {
protected:
    // Through the file's form and back, as a restart reads it.
    static EventProgress Reloaded(const EventProgress& progress) {
        EventProgress loaded;
        std::string error;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a failed parse the caller still gets `loaded`.
        EXPECT_TRUE(lumi::Json::Parse(lumi::Json::Dump(progress), loaded, error)) << error;
        return loaded;
    }

    lumi::TimeZoneGuard zone{"Asia/Tehran"};
    // The 700 is a part of a second, there to tell a time held in memory from one rebuilt from its
    // stamp.
    const LocalDateTime noon{2025, 3, 1, 12, 0, 0, 700, DateTimeKind::Local};
};

TEST_F(EventProgressTest, ANewRecordIsSeenNowAndNeverClaimed) {
    const EventProgress progress("weekly_daily_reward", noon);
    EXPECT_EQ(progress.FirstSeenTime(), noon);
    EXPECT_EQ(progress.LastLoginTime(), noon);
    EXPECT_EQ(progress.LastUpdateTime(), noon);
    EXPECT_EQ(progress.lastClaimTimeStamp, 0);
    // A stamp of 0 reads as MinValue, not as the first moment of 1970.
    EXPECT_EQ(progress.LastClaimTime(), LocalDateTime::MinValue());
    EXPECT_EQ(progress.state, EventState::NotStarted);
}

TEST_F(EventProgressTest, TimesKeepTheirFractionUntilAReloadDropsIt) {
    EventProgress progress("season_pass", noon);
    // Noon in Tehran is 08:30 UTC, and the stamp holds whole seconds.
    EXPECT_EQ(progress.lastUpdateTimeStamp,
              LocalDateTime(2025, 3, 1, 8, 30, 0, 0, DateTimeKind::Utc).ToUnixSeconds());
    const EventProgress loaded = Reloaded(progress);
    EXPECT_EQ(loaded.LastUpdateTime(), LocalDateTime(2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(loaded.LastUpdateTime().Kind(), DateTimeKind::Local);
}

TEST_F(EventProgressTest, NeverClaimedReadsBackAsItsDateAndAZeroStampAsUnset) {
    EventProgress progress("weekly_daily_reward", noon);
    // NeverClaimed is a real date, the start of 2000, so its stamp is positive and survives a
    // reload. It is distinct from the 0 of a record that has no claim time.
    progress.SetLastClaimTime(EventProgress::NeverClaimed());
    EXPECT_GT(progress.lastClaimTimeStamp, 0);
    EXPECT_EQ(Reloaded(progress).LastClaimTime(), LocalDateTime(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Local));

    progress.lastLoginTimeStamp = 0;
    EXPECT_EQ(Reloaded(progress).LastLoginTime(), LocalDateTime::MinValue());
}

TEST_F(EventProgressTest, TheFileFormKeepsTheMembersInOrder) {
    EventProgress progress("season_pass", noon);
    progress.state = EventState::Active;
    progress.customData = R"({"currentLevel":2})";
    const std::string text = lumi::Json::Dump(progress);
    // The text is compared whole, so reordering or renaming a member fails here. The state is
    // written as a number, and customData as an escaped string rather than a nested object.
    const std::string expected = R"({"eventId":"season_pass","firstSeenTimeStamp":1740817800,)"
                                 R"("lastLoginTimeStamp":1740817800,"lastClaimTimeStamp":0,)"
                                 R"("lastUpdateTimeStamp":1740817800,"state":1,"isCompleted":false,)"
                                 R"("customData":"{\"currentLevel\":2}"})";
    EXPECT_EQ(text, expected);
}

TEST_F(EventProgressTest, AnUpdateStampNeverMovesBackWithTheClock) {
    EventProgress progress("weekly_daily_reward", noon);
    const LocalDateTime earlier = noon.AddDays(-3);
    // Three days back, the login time follows the clock but the update time stays at the later
    // noon. It moves again once the clock passes it, as the next stamp shows.
    progress.StampUpdate(earlier);
    EXPECT_EQ(progress.LastUpdateTime(), noon);
    EXPECT_EQ(progress.LastLoginTime(), earlier);
    progress.StampUpdate(noon.AddDays(1));
    EXPECT_EQ(progress.LastUpdateTime(), noon.AddDays(1));
}

}  // namespace
