/*
 * Plays the seven-slot login reward through the event manager while the clock is moved by hand.
 * JumpTo stands for time passing in play, SetFixed followed by RestartEvents for a cold start at a
 * new time, and SetFixed alone for time that passes without a manager tick. Claims go through the
 * manager, which pays the coins, and the row is then read back from the controller's progress
 * info. Two rules run through the tests: slots open in order whatever days are missed, and no date
 * pays twice.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/events/core/EventProgress.h"
#include "game/events/dailyreward/DailyRewardController.h"
#include "tests/game/events/support/EventsTest.h"

namespace {

using lumi::LocalDateTime;
using lumi::TimeSpan;
using namespace Lumivale::Events;

constexpr const char* kLogin = "weekly_daily_reward";

// The built-in weekly login from Saturday 2025-03-01 14:05 in Tehran.
class DailyRewardTest : public EventsTest {
protected:
    void SetUp() override { StartEvents(); }

    // Looked up anew on each call, so a test does not hold on to a controller across
    // RestartEvents.
    std::shared_ptr<DailyRewardController> Login() const {
        return manager->GetEventController<DailyRewardController>(kLogin);
    }
    DailyRewardProgressInfo Info() const {
        // any_cast needs the exact type and throws if GetProgressInfo holds another one.
        return std::any_cast<DailyRewardProgressInfo>(Login()->GetProgressInfo());
    }
    std::vector<bool> Claimed() const { return Info().claimedDays; }
    std::shared_ptr<RewardData> Claim() { return manager->ClaimReward(kLogin); }
    // Claims on each of the days, at noon.
    void ClaimOn(std::initializer_list<int> marchDays) {
        for (const int day : marchDays) {
            JumpTo(At(2025, 3, day));
            // A failed ASSERT leaves this helper but not the test that called it, so later lines
            // of the test still run.
            ASSERT_NE(Claim(), nullptr) << "March " << day;
        }
    }
};

TEST_F(DailyRewardTest, AFirstStartOpensTheFirstSlotAndPaysItOnce) {
    ASSERT_NE(Login(), nullptr);
    EXPECT_EQ(Claimed(), std::vector<bool>(7, false));
    EXPECT_TRUE(Info().canClaimToday);
    // currentDay counts from 0, while the reward texts count from 1: slot 0 is "Day 1 Coins".
    EXPECT_EQ(Info().currentDay, 0);

    const int coins = PlayerProgress::Coins();
    const std::shared_ptr<RewardData> reward = Claim();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->amount, 100);
    EXPECT_EQ(reward->source, "Event: weekly_daily_reward");
    EXPECT_EQ(PlayerProgress::Coins(), coins + 100);

    // A second claim the same day: refused, nothing paid, nothing announced.
    int announced = 0;
    // Attached after the first claim, so the counter can only see the refused one.
    manager->OnRewardClaimed.Add(
        this, [&](const std::string&, const std::shared_ptr<RewardData>&) { ++announced; });
    JumpTo(At(2025, 3, 1, 23, 59));
    EXPECT_EQ(Claim(), nullptr);
    EXPECT_EQ(PlayerProgress::Coins(), coins + 100);
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(manager->CanClaimReward(kLogin));
}

TEST_F(DailyRewardTest, AMissedDayIsNotLostTheRowGoesOnAtTheNextClaim) {
    ClaimOn({1});
    JumpTo(At(2025, 3, 5));
    EXPECT_TRUE(Info().canClaimToday);
    // March 2 to 4 went by unclaimed, yet the next slot is index 1: the row advances by claims,
    // not by dates.
    EXPECT_EQ(Info().currentDay, 1);
    const std::shared_ptr<RewardData> reward = Claim();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->description, "Day 2 Coins");
    EXPECT_EQ(reward->amount, 200);
}

TEST_F(DailyRewardTest, TheRowStartsAfreshWhenTheGameRunsIntoANewWeek) {
    ClaimOn({1, 2, 3});
    // March 8 is a Saturday, and its first minute already belongs to the new week. In play the row
    // is cleared even though it had only three of its seven claims.
    JumpTo(At(2025, 3, 8, 0, 0));
    EXPECT_EQ(Claimed(), std::vector<bool>(7, false));
    EXPECT_TRUE(Info().canClaimToday);
    // The same slot pays again in the new week.
    const std::shared_ptr<RewardData> reward = Claim();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->description, "Day 1 Coins");
}

TEST_F(DailyRewardTest, AColdStartInANewWeekCarriesAnUnfinishedRowAndRestartsAFullOne) {
    ClaimOn({1, 2, 3});
    // The clock is set before the restart, so the events start up already in the new week instead
    // of running into it.
    lumi::Clock::SetFixed(At(2025, 3, 9));
    RestartEvents();
    EXPECT_EQ(Claimed(), (std::vector<bool>{true, true, true, false, false, false, false}));
    EXPECT_TRUE(Info().canClaimToday);
    // The four slots still open are filled on the 9th to the 12th, which makes the row full before
    // the next restart.
    ClaimOn({9, 10, 11, 12});
    EXPECT_TRUE(Info().claimedDays == std::vector<bool>(7, true));

    lumi::Clock::SetFixed(At(2025, 3, 16));
    RestartEvents();
    EXPECT_EQ(Claimed(), std::vector<bool>(7, false));
    EXPECT_TRUE(Info().canClaimToday);
}

TEST_F(DailyRewardTest, AllSevenClaimedLeavesNothingUntilTheNextWeek) {
    ClaimOn({1, 2, 3, 4, 5, 6, 7});
    const DailyRewardProgressInfo info = Info();
    // With no slot left, currentDay stands one past the last index, 6.
    EXPECT_EQ(info.currentDay, 7);
    EXPECT_FALSE(info.canClaimToday);
    EXPECT_EQ(info.timeUntilExpiry, TimeSpan::FromHours(12));  // Friday noon to Saturday 00:00
    EXPECT_EQ(Claim(), nullptr);
}

// A claim counts for the day it is dated: a clock set back within that day still finds it, one
// set back to an earlier day finds none and opens the next slot; no date pays twice.
struct SetBackCase {
    const char* name;
    int claimDay, claimHour;  // March
    int backDay, backHour;
    bool opensNextSlot;
};

// Keeps the helpers and setup of DailyRewardTest and adds the table row as a parameter.
class DailyRewardSetBackTest : public DailyRewardTest, public ::testing::WithParamInterface<SetBackCase> {};

TEST_P(DailyRewardSetBackTest, TheNextSlotOpensOnlyOnAnotherDay) {
    const SetBackCase& c = GetParam();
    JumpTo(At(2025, 3, c.claimDay, c.claimHour));
    ASSERT_NE(Claim(), nullptr);
    JumpTo(At(2025, 3, c.backDay, c.backHour));
    // The progress info and the controller's own check are both asked, because they must agree.
    EXPECT_EQ(Info().canClaimToday, c.opensNextSlot);
    EXPECT_EQ(Login()->CanClaim(), c.opensNextSlot);
    const std::shared_ptr<RewardData> reward = Claim();
    if (!c.opensNextSlot) {
        EXPECT_EQ(reward, nullptr);
        return;
    }
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->description, "Day 2 Coins");
    EXPECT_EQ(Claim(), nullptr) << "one claim on the day set back to";
    EXPECT_FALSE(Info().canClaimToday);
    // In the ADayBack row, March 2 is claimed first, then March 1, and the clock returns to 13:00
    // on March 2. The latest claim is now dated March 1, so comparing with its date alone would
    // pay March 2 again.
    JumpTo(At(2025, 3, c.claimDay, c.claimHour + 1));
    EXPECT_EQ(Claim(), nullptr) << "the first claim's day is paid already";
}

// The last row goes back to 00:00 of the claim's own day, the earliest moment that must still find
// the claim.
INSTANTIATE_TEST_SUITE_P(Clock, DailyRewardSetBackTest,
                         ::testing::Values(SetBackCase{"SameDayEarlier", 2, 18, 2, 9, false},
                                           SetBackCase{"ADayBack", 2, 12, 1, 18, true},
                                           SetBackCase{"DaysBack", 5, 12, 3, 10, true},
                                           SetBackCase{"ToMidnightOfTheClaimDay", 4, 12, 4, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyRewardTest, ClockSetBackIntoLastWeekAndForwardKeepsTheRow) {
    ClaimOn({2});
    // February 27 lies in the week before. Clearing the row on any change of week would lose the
    // claim of March 2, and coming back would open the first slot again.
    JumpTo(At(2025, 2, 27));
    JumpTo(At(2025, 3, 2, 20));
    EXPECT_EQ(Claimed(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_EQ(Claim(), nullptr);
}

TEST_F(DailyRewardTest, ClaimsAreDatedAndCountdownsMeasuredFromNow) {
    JumpTo(At(2025, 3, 1, 23, 58));
    // Half a minute on, without a tick of the manager.
    lumi::Clock::SetFixed(At(2025, 3, 1, 23, 58).AddSeconds(30));
    // From 23:58:30 to midnight is 90 seconds. Measured from the last tick at 23:58 it would be
    // 120.
    EXPECT_EQ(Info().timeUntilNextDay, TimeSpan::FromSeconds(90));
    ASSERT_NE(Claim(), nullptr);
    EXPECT_EQ(Login()->Progress()->LastClaimTime(), At(2025, 3, 1, 23, 58).AddSeconds(30));
    // After midnight, before any tick: the claim of yesterday does not block today's.
    lumi::Clock::SetFixed(At(2025, 3, 2, 0, 0).AddSeconds(5));
    EXPECT_TRUE(Info().canClaimToday);
}

TEST_F(DailyRewardTest, ARowSavedShorterThanTheSlotsGrowsAndKeepsItsClaims) {
    ClaimOn({1});
    std::shared_ptr<EventProgress> record = Login()->Progress();
    // Two flags for seven slots. The text is written before the restart because that is when the
    // record is read again.
    record->customData = R"({"currentDay":0,"claimedDays":[true,true],"consecutiveDays":2})";
    RestartEvents();
    EXPECT_EQ(Claimed(), (std::vector<bool>{true, true, false, false, false, false, false}));
}

}  // namespace
