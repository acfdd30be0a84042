#pragma once

#include <memory>
#include <vector>

#include "engine/clock/TimeSpan.h"
#include "engine/data/Json.h"

struct RewardData;

namespace Lumivale::Events {

// A challenge's record in the event's customData: the progress and one claim flag a milestone.
struct WeeklyChallengeProgress {
    int currentProgress = 0;
    std::vector<bool> claimedMilestones;

    void HoldWithinRanges() { lumi::ReadLimits::HoldCount(currentProgress); }
};

LUMI_JSON_RECORD(WeeklyChallengeProgress, currentProgress, claimedMilestones)

// What a window would read of a challenge.
struct WeeklyChallengeProgressInfo {
    int currentProgress = 0;
    int nextMilestone = 0;  // the first milestone above the progress; the target when none is
    int totalTarget = 0;
    float progressPercentage = 0;  // 0 to 100; 0 without a target
    bool canClaimMilestone = false;
    std::vector<std::shared_ptr<RewardData>> availableRewards;
    lumi::TimeSpan timeRemaining;
};

}  // namespace Lumivale::Events
