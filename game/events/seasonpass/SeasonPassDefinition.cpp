/*
 * Holds the season's settings and its reward rows in two forms: serializedRewards, which the file
 * keeps, and rewards, which the level lookups read. ReconstructRewards builds the second from the
 * first and has to run before a lookup can find a row; PrepareForSerialization goes the other way.
 * For a monthly schedule the class also works out the season window itself.
 */
#include "game/events/seasonpass/SeasonPassDefinition.h"

#include "engine/core/Log.h"
#include "engine/data/ReadLimits.h"
#include "engine/text/Format.h"
#include "game/events/core/RewardVisuals.h"

using lumi::Log;

namespace Lumivale::Events {

bool SeasonPassDefinition::IsValid() const {
    // Counts the saved rows, not the rebuilt ones, so the result does not depend on
    // ReconstructRewards.
    return EventDefinition::IsValid() && static_cast<int>(serializedRewards.size()) == totalLevels;
}

void SeasonPassDefinition::HoldWithinRanges() {
    EventDefinition::HoldWithinRanges();
    lumi::ReadLimits::Hold(totalLevels, 1, kMaxLevels);
    lumi::ReadLimits::Hold(starsPerLevel, 1, kMaxStarsPerLevel);
    lumi::ReadLimits::Hold(seasonDurationDays, 1, kMaxDurationDays);
    lumi::ReadLimits::Hold(premiumPrice, 0, RewardData::kMaxAmount);
    // Trims to the overall maximum, not to totalLevels: 120 rows with 120 levels both become 100
    // and still match, while 120 rows with 60 levels stay unequal and fail IsValid.
    if (serializedRewards.size() > static_cast<size_t>(kMaxLevels))
        serializedRewards.resize(kMaxLevels);
}

void SeasonPassDefinition::CalculateSchedule(const lumi::LocalDateTime& now) {
    if (scheduleType != EventScheduleType::MonthlyRecurring) {
        EventDefinition::CalculateSchedule(now);
        return;
    }
    bool moved = false;
    calculatedStartTime = MonthlyWindowStart(now, moved);
    // The end is exclusive: a start on 5 June with durationDays 25 ends on 30 June, and that
    // moment is already outside.
    calculatedEndTime = calculatedStartTime.AddDays(durationDays);
    const bool active = calculatedStartTime <= now && now < calculatedEndTime;
    Log::Info(lumi::Format("[SeasonPass] Season schedule: {0} - {1} ({2} days)",
                           calculatedStartTime.ToString("MMM dd yyyy"), calculatedEndTime.ToString("MMM dd yyyy"),
                           durationDays));
    Log::Info(lumi::Format("[SeasonPass] Current time: {0}, Is Active: {1}", now.ToString("MMM dd yyyy"),
                           active ? "True" : "False"));
}

void SeasonPassDefinition::ReconstructRewards() {
    // Cleared first so that a repeated call does not double the rows. Rebuilding invalidates row
    // pointers obtained earlier.
    rewards.clear();
    for (const SerializableSeasonPassReward& saved : serializedRewards) {
        SeasonPassReward row = saved.ToSeasonPassReward();
        WithVisual(row.freeReward);
        WithVisual(row.premiumReward);
        rewards.push_back(std::move(row));
    }
    Log::Info(lumi::Format("[SeasonPass] Reconstructed {0} season pass rewards", rewards.size()));
}

void SeasonPassDefinition::PrepareForSerialization() {
    // The saved rows are replaced by whatever rewards holds, so calling this before
    // ReconstructRewards would empty them.
    serializedRewards.clear();
    for (const SeasonPassReward& row : rewards)
        serializedRewards.push_back(SerializableSeasonPassReward::FromSeasonPassReward(row));
}

const SeasonPassReward* SeasonPassDefinition::GetRewardForLevel(int level) const {
    if (level < 0 || level >= static_cast<int>(rewards.size()))
        return nullptr;
    return &rewards[static_cast<size_t>(level)];
}

// Null for a level outside the rows or a row without a free reward. The object returned is shared
// with the definition, so changing it changes the row.
std::shared_ptr<RewardData> SeasonPassDefinition::GetFreeRewardForLevel(int level) const {
    const SeasonPassReward* row = GetRewardForLevel(level);
    return row ? row->freeReward : nullptr;
}

std::shared_ptr<RewardData> SeasonPassDefinition::GetPremiumRewardForLevel(int level) const {
    const SeasonPassReward* row = GetRewardForLevel(level);
    return row ? row->premiumReward : nullptr;
}

}  // namespace Lumivale::Events
