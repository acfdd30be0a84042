// The events with the clock moved back and forward, in play and across restarts: no countdown
// grows past its length, a season's record is reset only by a later season, and no reward is
// claimed twice for one date whichever way the clock moves.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "game/events/core/IEventController.h"
#include "game/events/gifts/RelationshipGiftController.h"
#include "game/events/managers/EventManager.h"
#include "game/events/seasonpass/SeasonPassController.h"
#include "tests/game/events/support/EventsTest.h"

namespace {

using lumi::LocalDateTime;
using lumi::TimeSpan;
using namespace Lumivale::Events;

// A move of the clock from the start (2025-03-01 14:05, a Saturday, the season's first day),
// made during play or by quitting and starting again at the new time.
struct Move {
    const char* name;
    double hours;
    bool restart;
};
void PrintTo(const Move& m, std::ostream* os) {
    *os << m.name;
}
const Move kMoves[] = {
    {"BackADayInPlay", -24, false},      {"BackAWeekInPlay", -7 * 24, false},
    {"BackADayAtStart", -24, true},      {"BackAWeekAtStart", -7 * 24, true},
    {"OnAnHourInPlay", 1, false},        {"BackAMonthAtStart", -31 * 24, true},
};

class EventClockTest : public EventsTest, public ::testing::WithParamInterface<Move> {
protected:
    void SetUp() override { StartEvents(); }

    void MoveClock(double hours) {
        const LocalDateTime to = kStart.AddHours(hours);
        if (GetParam().restart) {
            lumi::Clock::SetFixed(to);
            RestartEvents();
        } else {
            JumpTo(to);
        }
    }
    std::shared_ptr<RelationshipGiftController> Gifts() const {
        return manager->GetEventController<RelationshipGiftController>("relationship_gift");
    }
    std::shared_ptr<SeasonPassController> Season() const {
        return manager->GetEventController<SeasonPassController>("season_pass");
    }
};

// The gift claimed at the start is due 8 hours later; with the clock moved the wait shown is never
// above 8 hours, and the gift comes once that wait is over.
TEST_P(EventClockTest, TheGiftCountdownNeverExceedsItsCooldown) {
    ASSERT_TRUE(Gifts()->ClaimReward());
    MoveClock(GetParam().hours);
    const RelationshipGiftProgressInfo info = Gifts()->BuildProgressInfo();
    EXPECT_LE(info.timeUntilNextGeneration, TimeSpan::FromHours(8));
    EXPECT_GT(info.timeUntilNextGeneration, TimeSpan::FromHours(6));
    EXPECT_EQ(Gifts()->Record().currentStacks, 0) << "moving the clock gives no gift";
    JumpTo(kStart.AddHours(GetParam().hours + 8).AddMinutes(1));
    EXPECT_EQ(Gifts()->Record().currentStacks, 1);
}

// Nine stars of this season: a clock set back into the last season, or the days before this
// one, keeps them, and so does the clock put right again.
TEST_P(EventClockTest, TheSeasonsRecordIsResetOnlyByALaterSeason) {
    Season()->AddStars(9, "Order Completion");
    lumi::LogCapture log;
    MoveClock(GetParam().hours);
    EXPECT_EQ(Season()->Record().currentStars, 9);
    lumi::Clock::SetFixed(kStart.AddHours(2));
    GetParam().restart ? (void)RestartEvents() : manager->UpdateAllEvents();
    EXPECT_EQ(Season()->Record().currentStars, 9);
    EXPECT_EQ(Season()->State(), EventState::Active);
    EXPECT_FALSE(log.Contains("New season detected"));

    // The next season does reset it.
    JumpTo(LocalDateTime(2025, 4, 1, 9, 0, 0, 0, lumi::DateTimeKind::Local));
    EXPECT_EQ(Season()->Record().currentStars, 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, EventClockTest, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// The daily rewards claimed as the clock wanders: at every stop a claim is tried, and no date is
// paid twice.
struct Wander {
    const char* name;
    std::vector<int> days;  // the stops, in days from the first, each at noon
    bool restartAtEachStop;
};
void PrintTo(const Wander& w, std::ostream* os) {
    *os << w.name;
}

class OnceADateTest : public EventsTest,
                      public ::testing::WithParamInterface<std::tuple<const char*, Wander>> {};

TEST_P(OnceADateTest, NoDateIsPaidTwice) {
    const auto& [eventId, wander] = GetParam();
    StartEvents();
    std::map<std::string, int> paid;
    for (const int day : wander.days) {
        const LocalDateTime at = LocalDateTime(2025, 3, 1, 12, 0, 0, 0, lumi::DateTimeKind::Local).AddDays(day);
        if (wander.restartAtEachStop) {
            lumi::Clock::SetFixed(at);
            RestartEvents();
        } else {
            JumpTo(at);
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (manager->ClaimReward(eventId))
                ++paid[at.ToString("yyyy-MM-dd")];
        }
    }
    EXPECT_EQ(paid["2025-03-01"], 1) << "the first day pays";
    for (const auto& [date, times] : paid)
        EXPECT_EQ(times, 1) << date;
}

INSTANTIATE_TEST_SUITE_P(
    Dates, OnceADateTest,
    ::testing::Combine(::testing::Values("weekly_daily_reward", "daily_ad_reward", "daily_shop_offer"),
                       ::testing::Values(Wander{"BackADay", {0, -1, 0}, false},
                                         Wander{"BackAWeek", {0, -7, -6, 0}, false},
                                         Wander{"OnAndBack", {0, 1, 0, 1, 2}, false},
                                         Wander{"BackAndOnAtStarts", {0, -1, 0, -3, 1, 0}, true},
                                         Wander{"AWeekOnAndBackAtStarts", {0, 7, 0, 7}, true})),
    [](const auto& info) {
        std::string id = std::get<0>(info.param);
        std::erase(id, '_');
        return id + std::get<1>(info.param).name;
    });

}  // namespace
