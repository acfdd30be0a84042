/*
 * Keeps a challenge's progress and claim flags in challengeProgress and mirrors them as JSON into
 * the event's customData. OnInitialized loads that record, UpdateEvent moves the state by the
 * clock, AddProgress counts while Active, and the claim methods set flags and return rewards.
 * After a change to challengeProgress, SaveCustomData has to run, or the event record keeps the
 * old values.
 */
#include "game/events/challenge/WeeklyChallengeController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/text/Format.h"
#include "game/events/core/KindRecord.h"
#include "game/orders/rewards/RewardData.h"

using lumi::Log;

namespace Lumivale::Events {

// Zero without a definition, which also keeps the loops over milestones from touching a null
// definition.
int WeeklyChallengeController::MilestoneCount() const {
    return definition ? static_cast<int>(definition->milestones.size()) : 0;
}

void WeeklyChallengeController::OnInitialized() {
    // Empty customData means a first run: a fresh record is made and written at once.
    if (progress->customData.empty()) {
        challengeProgress =
            WeeklyChallengeProgress{0, std::vector<bool>(static_cast<size_t>(MilestoneCount()), false)};
        SaveCustomData();
    } else {
        // A record that cannot be read starts again from zero, and nothing is written back here;
        // the resize below then gives it its flags.
        if (KindRecord::Read(progress->customData, challengeProgress, "[WeeklyChallengeController] Error loading: ") !=
            KindRecord::Outcome::Read)
            challengeProgress = WeeklyChallengeProgress{};
    }
    // One flag a milestone, whatever the record was saved with.
    challengeProgress.claimedMilestones.resize(static_cast<size_t>(MilestoneCount()), false);
    Log::Info(lumi::Format("[WeeklyChallengeController] Initialized: {0}, Progress: {1}/{2}",
                           definition->eventId, challengeProgress.currentProgress, definition->targetAmount));
}

void WeeklyChallengeController::SaveCustomData() {
    progress->customData = lumi::Json::Dump(challengeProgress);
}

void WeeklyChallengeController::UpdateEvent(const lumi::LocalDateTime& now) {
    if (!definition || !progress)
        return;
    currentTime = now;
    if (now < definition->calculatedStartTime) {
        progress->state = EventState::NotStarted;
        return;
    }
    // The comparison is strict, so the exact end time still counts as inside the window. The inner
    // test makes OnEventExpired run on the change to Expired and not on every later update.
    if (now > definition->calculatedEndTime) {
        if (progress->state != EventState::Expired) {
            progress->state = EventState::Expired;
            OnEventExpired();
        }
        return;
    }
    if (progress->state == EventState::NotStarted) {
        progress->state = EventState::Active;
        progress->SetFirstSeenTime(now);
        OnEventStart();
    }
    // Completed is set here and not in AddProgress, so after the last step the state stays Active
    // until the next update. Once it is Completed, AddProgress adds nothing more.
    if (challengeProgress.currentProgress >= definition->targetAmount) {
        progress->state = EventState::Completed;
        progress->isCompleted = true;
    }
    // The stored time only moves forward; if the clock was set back, the later time is kept.
    if (progress->LastUpdateTime() <= now)
        progress->SetLastUpdateTime(now);
}

void WeeklyChallengeController::AddProgress(int amount) {
    if (State() != EventState::Active)
        return;
    const int previous = challengeProgress.currentProgress;
    // Capped at the target: 90 + 25 with a target of 100 gives 100.
    challengeProgress.currentProgress = std::min(previous + amount, definition->targetAmount);
    Log::Info(lumi::Format("[WeeklyChallengeController] Progress added: +{0} (Total: {1}/{2})", amount,
                           challengeProgress.currentProgress, definition->targetAmount));
    for (int i = 0; i < MilestoneCount(); ++i) {
        const int value = definition->milestones[static_cast<size_t>(i)];
        // Picks the milestones crossed by this step alone. Going from 40 to 70 reports 50 and 70,
        // but not 40, which was reached before. This only logs; claiming compares the progress
        // again.
        if (previous < value && value <= challengeProgress.currentProgress) {
            Log::Info(lumi::Format("[WeeklyChallengeController] Milestone {0} reached: {1}", i + 1, value));
            Log::Info(lumi::Format("[WeeklyChallengeController] Milestone {0} unlocked!", i + 1));
        }
    }
    SaveCustomData();
}

// An index past the flags reads as unclaimed. The index must not be negative, as only the upper
// end is tested.
bool WeeklyChallengeController::IsClaimed(int index) const {
    return index < static_cast<int>(challengeProgress.claimedMilestones.size()) &&
           challengeProgress.claimedMilestones[static_cast<size_t>(index)];
}

// Returns the lowest index that is reached and unclaimed, or -1, so repeated ClaimReward calls pay
// the milestones in list order.
int WeeklyChallengeController::NextClaimableMilestone() const {
    for (int i = 0; i < MilestoneCount(); ++i)
        if (challengeProgress.currentProgress >= definition->milestones[static_cast<size_t>(i)] &&
            !IsClaimed(i))
            return i;
    return -1;
}

bool WeeklyChallengeController::CanClaim() {
    if (!definition || !progress)
        return false;
    if (timeManager && !timeManager->ValidateTimeForClaim()) {
        Log::Warning("[WeeklyChallengeController] Clock validation failed");
        return false;
    }
    // Completed counts too, because reaching the target ends the counting while rewards may still
    // be open.
    return (State() == EventState::Active || State() == EventState::Completed) &&
           NextClaimableMilestone() >= 0;
}

std::shared_ptr<RewardData> WeeklyChallengeController::ClaimReward() {
    const int next = definition ? NextClaimableMilestone() : -1;
    if (next < 0) {
        Log::Warning("[WeeklyChallengeController] No rewards available to claim");
        return nullptr;
    }
    return ClaimMilestone(next);
}

// All refusals come before the first change, so a null result leaves flags, claim time and
// customData untouched. The index is zero-based, while the success log shows it plus one.
std::shared_ptr<RewardData> WeeklyChallengeController::ClaimMilestone(int milestoneIndex) {
    if (!definition || milestoneIndex < 0 || milestoneIndex >= MilestoneCount()) {
        Log::Warning(
            lumi::Format("[WeeklyChallengeController] Invalid milestone index: {0}", milestoneIndex));
        return nullptr;
    }
    const auto index = static_cast<size_t>(milestoneIndex);
    if (challengeProgress.currentProgress < definition->milestones[index]) {
        Log::Warning(
            lumi::Format("[WeeklyChallengeController] Milestone {0} not reached yet", milestoneIndex));
        return nullptr;
    }
    if (IsClaimed(milestoneIndex)) {
        Log::Warning(
            lumi::Format("[WeeklyChallengeController] Milestone {0} already claimed", milestoneIndex));
        return nullptr;
    }
    // The reward list may be shorter than the milestones. Testing this before the flag is set
    // keeps a milestone without a reward from being marked as claimed.
    if (index >= definition->milestoneRewards.size()) {
        Log::Warning(lumi::Format("[WeeklyChallengeController] Milestone {0} has no reward", milestoneIndex));
        return nullptr;
    }
    // Flag and record are updated before the reward is handed out, so a second call for the same
    // index returns null.
    challengeProgress.claimedMilestones[index] = true;
    progress->SetLastClaimTime(Now());
    SaveCustomData();
    // A new record each claim: the definition's own stays as it is.
    std::shared_ptr<RewardData> reward = definition->milestoneRewards[index].ToRewardData();
    Log::Info(lumi::Format("[WeeklyChallengeController] Claimed milestone {0} reward: {1} x{2}",
                           milestoneIndex + 1, RewardTypeName(reward->type), reward->amount));
    return reward;
}

int WeeklyChallengeController::GetClaimedMilestoneCount() const {
    return static_cast<int>(std::count(challengeProgress.claimedMilestones.begin(),
                                       challengeProgress.claimedMilestones.end(), true));
}

float WeeklyChallengeController::GetProgressPercentage() const {
    if (!definition || definition->targetAmount <= 0)
        return 0;
    // The casts keep the fraction: 30 of 40 gives 75, where whole-number division would give 0.
    return static_cast<float>(challengeProgress.currentProgress) /
           static_cast<float>(definition->targetAmount) * 100;
}

bool WeeklyChallengeController::IsFullyCompleted() const {
    // Looks at claims, not at the target, and relies on there being one flag for each milestone.
    // With no milestones it is true.
    return GetClaimedMilestoneCount() == MilestoneCount();
}

std::vector<int> WeeklyChallengeController::GetUnclaimedMilestones() const {
    std::vector<int> open;
    for (int i = 0; i < MilestoneCount(); ++i)
        if (challengeProgress.currentProgress >= definition->milestones[static_cast<size_t>(i)] &&
            !IsClaimed(i))
            open.push_back(i);
    return open;
}

WeeklyChallengeProgressInfo WeeklyChallengeController::BuildProgressInfo() const {
    WeeklyChallengeProgressInfo info;
    if (!definition)
        return info;
    info.currentProgress = challengeProgress.currentProgress;
    info.totalTarget = definition->targetAmount;
    info.nextMilestone = definition->targetAmount;
    // Takes the first larger value in list order, so the milestones are expected to ascend. With
    // 10, 20, 50 and a progress of 20, the next one is 50.
    for (const int value : definition->milestones)
        if (value > info.currentProgress) {
            info.nextMilestone = value;
            break;
        }
    info.progressPercentage = GetProgressPercentage();
    for (const int i : GetUnclaimedMilestones())
        if (static_cast<size_t>(i) < definition->milestoneRewards.size())
            info.availableRewards.push_back(
                definition->milestoneRewards[static_cast<size_t>(i)].ToRewardData());
    // True only if an open milestone also has a reward. State and clock are not part of it;
    // CanClaim tests those.
    info.canClaimMilestone = !info.availableRewards.empty();
    const lumi::TimeSpan left = definition->calculatedEndTime - Now();
    // Past the end time the difference is negative and is shown as zero.
    info.timeRemaining = left > lumi::TimeSpan() ? left : lumi::TimeSpan();
    return info;
}

void WeeklyChallengeController::OnEventStart() {
    Log::Info("[WeeklyChallengeController] Challenge started: " + definition->displayName);
}

void WeeklyChallengeController::OnEventEnd() {
    Log::Info("[WeeklyChallengeController] Challenge ended: " + definition->displayName);
}

void WeeklyChallengeController::OnEventExpired() {
    Log::Info("[WeeklyChallengeController] Challenge expired: " + definition->displayName);
}

void WeeklyChallengeController::ResetProgress() {
    if (!definition)
        return;
    Log::Info("[WeeklyChallengeController] Resetting progress for: " + definition->displayName);
    challengeProgress =
        WeeklyChallengeProgress{0, std::vector<bool>(static_cast<size_t>(MilestoneCount()), false)};
    progress->SetLastClaimTime(lumi::LocalDateTime::MinValue());
    // Back to NotStarted, so the next UpdateEvent inside the window runs the start again and sets
    // a new first-seen time.
    progress->state = EventState::NotStarted;
    progress->isCompleted = false;
    SaveCustomData();
}

}  // namespace Lumivale::Events
