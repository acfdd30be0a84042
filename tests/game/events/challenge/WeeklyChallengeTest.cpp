/*
 * Drives a WeeklyChallengeController against a definition and an EventProgress that the fixture
 * shares with it, so a test can change either and see the controller react. The constructor fills
 * the definition, initializes the controller and runs one update, which makes the event Active
 * before a test body begins. From there progress is added, milestones are claimed by zero-based
 * index, and updates move the state on to Completed or Expired.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/events/challenge/WeeklyChallengeController.h"
#include "game/events/core/EventProgress.h"
#include "game/orders/rewards/RewardData.h"
#include "tests/engine/clock/TimeZoneGuard.h"

namespace {

using lumi::LocalDateTime;
using lumi::LogCapture;
using lumi::LogLevel;
using namespace Lumivale::Events;

// Milestones 10, 25 and 50 of a target of 50, in the week from Saturday 2025-03-01.
class WeeklyChallengeTest : public ::testing::Test {
protected:
    WeeklyChallengeTest() {
        definition->eventId = "weekly_orders";
        definition->displayName = "Weekly Orders";
        definition->scheduleType = EventDefinition::EventScheduleType::WeeklyRecurring;
        definition->targetAmount = 50;
        definition->milestones = {10, 25, 50};
        // Rewards pair with milestones by index: reaching 10 pays 20, 25 pays 50 and 50 pays 100.
        for (const int amount : {20, 50, 100})
            definition->milestoneRewards.push_back({4, amount, "Milestone Coins", ""});
        progress = std::make_shared<EventProgress>("weekly_orders", monday);
        controller.Initialize(definition, progress, {});
        UpdateAt(monday);
    }
    // The window is worked out before the update, so the controller judges its state against the
    // window that belongs to `now`.
    void UpdateAt(const LocalDateTime& now) {
        definition->CalculateSchedule(now);
        controller.UpdateEvent(now);
    }

    // Declared first, so the zone is in force before the local times below are built and is
    // released after them.
    lumi::TimeZoneGuard zone{"Asia/Tehran"};
    const LocalDateTime monday{2025, 3, 3, 12, 0, 0, 0, lumi::DateTimeKind::Local};
    std::shared_ptr<WeeklyChallengeDefinition> definition = std::make_shared<WeeklyChallengeDefinition>();
    std::shared_ptr<EventProgress> progress;
    WeeklyChallengeController controller;
};

TEST_F(WeeklyChallengeTest, ProgressReachesMilestonesThatAreClaimedOnceInOrder) {
    ASSERT_EQ(controller.State(), EventState::Active);
    LogCapture log;
    // One step from 0 to 30 passes both 10 and 25. The log numbers milestones from 1, while the
    // indexes returned below start at 0.
    controller.AddProgress(30);
    EXPECT_TRUE(log.Contains("[WeeklyChallengeController] Milestone 1 reached: 10"));
    EXPECT_TRUE(log.Contains("[WeeklyChallengeController] Milestone 2 reached: 25"));
    EXPECT_EQ(controller.GetUnclaimedMilestones(), (std::vector<int>{0, 1}));

    const std::shared_ptr<RewardData> first = controller.ClaimReward();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->amount, 20);
    // A copy: changing what was handed out leaves the milestone's reward as it was.
    first->amount = 999;
    EXPECT_EQ(definition->milestoneRewards[0].amount, 20);
    EXPECT_EQ(controller.ClaimReward()->amount, 50);
    EXPECT_EQ(controller.ClaimReward(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[WeeklyChallengeController] No rewards available to claim"));
    // Three refusals: 0 is claimed already, 2 needs 50 and progress is 30, and 7 is past the last
    // index.
    EXPECT_EQ(controller.ClaimMilestone(0), nullptr);
    EXPECT_EQ(controller.ClaimMilestone(2), nullptr);
    EXPECT_EQ(controller.ClaimMilestone(7), nullptr);
    EXPECT_EQ(controller.GetClaimedMilestoneCount(), 2);
}

TEST_F(WeeklyChallengeTest, ProgressStopsAtTheTargetAndTheNextUpdateCompletesIt) {
    controller.AddProgress(100);
    EXPECT_EQ(controller.Record().currentProgress, 50);
    // With no milestone left to reach, the last one is still reported as next.
    EXPECT_EQ(controller.BuildProgressInfo().nextMilestone, 50);
    UpdateAt(monday.AddMinutes(1));
    EXPECT_EQ(controller.State(), EventState::Completed);
    EXPECT_TRUE(progress->isCompleted);
    // Claims stay open once completed; progress no longer moves.
    EXPECT_TRUE(controller.CanClaim());
    controller.AddProgress(5);
    EXPECT_EQ(controller.Record().currentProgress, 50);
}

TEST_F(WeeklyChallengeTest, ItRunsUpToItsWindowsEndAndExpiresAfter) {
    controller.AddProgress(12);
    EXPECT_FLOAT_EQ(controller.BuildProgressInfo().progressPercentage, 24);
    const LocalDateTime end = definition->calculatedEndTime;
    // UpdateEvent is called directly because UpdateAt would recalculate the schedule first and
    // could put a later window in place of the one being tested. The end itself still counts as
    // inside.
    controller.UpdateEvent(end);
    EXPECT_EQ(controller.State(), EventState::Active);
    controller.UpdateEvent(end.AddSeconds(1));
    EXPECT_EQ(controller.State(), EventState::Expired);
    controller.AddProgress(10);
    EXPECT_EQ(controller.Record().currentProgress, 12);
}

TEST_F(WeeklyChallengeTest, AZeroTargetGivesZeroPercentNotADivision) {
    definition->targetAmount = 0;
    EXPECT_EQ(controller.GetProgressPercentage(), 0.0f);
    EXPECT_EQ(controller.BuildProgressInfo().progressPercentage, 0.0f);
}

TEST_F(WeeklyChallengeTest, ARecordWithFewerFlagsThanMilestonesIsFilledOut) {
    progress->customData = R"({"currentProgress":30,"claimedMilestones":[true]})";
    // A second controller is needed because the stored record is read in Initialize, which the
    // fixture's own has already been through.
    WeeklyChallengeController reloaded;
    reloaded.Initialize(definition, progress, {});
    EXPECT_EQ(reloaded.Record().claimedMilestones.size(), 3u);
    // Progress of 30 reaches indexes 0 and 1. The saved flag for 0 survives the filling out, so 1
    // is left.
    EXPECT_EQ(reloaded.GetUnclaimedMilestones(), (std::vector<int>{1}));
}

}  // namespace
