#pragma once

#include <memory>
#include <vector>

#include "game/events/challenge/WeeklyChallengeDefinition.h"
#include "game/events/challenge/WeeklyChallengeProgress.h"
#include "game/events/core/EventControllerOf.h"

namespace Lumivale::Events {

// A weekly challenge's rules. While Active, AddProgress moves the progress towards the target
// (never past it); every milestone it reaches can be claimed once, while the challenge is Active
// or Completed. Progress and claims carry from one window to the next. A claim returns a copy of
// the milestone's reward: the caller credits it.
class WeeklyChallengeController : public EventControllerOf<WeeklyChallengeDefinition> {
public:
    void UpdateEvent(const lumi::LocalDateTime& now) override;
    bool CanClaim() override;
    std::shared_ptr<RewardData> ClaimReward() override;
    std::any GetProgressInfo() override { return BuildProgressInfo(); }
    void OnEventStart() override;
    void OnEventEnd() override;
    void OnEventExpired() override;
    void ResetProgress() override;

    WeeklyChallengeProgressInfo BuildProgressInfo() const;
    void AddProgress(int amount);
    std::shared_ptr<RewardData> ClaimMilestone(int milestoneIndex);
    int GetClaimedMilestoneCount() const;
    float GetProgressPercentage() const;
    bool IsFullyCompleted() const;
    std::vector<int> GetUnclaimedMilestones() const;
    const WeeklyChallengeProgress& Record() const { return challengeProgress; }

protected:
    const char* ControllerName() const override { return "WeeklyChallengeController"; }
    void OnInitialized() override;

private:
    int MilestoneCount() const;
    int NextClaimableMilestone() const;
    bool IsClaimed(int index) const;
    void SaveCustomData();

    WeeklyChallengeProgress challengeProgress;
};

}  // namespace Lumivale::Events
