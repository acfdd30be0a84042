/*
 * Checks and bounds the reward row, and converts it between its saved and live forms.
 */
#include "game/events/dailyreward/DailyRewardDefinition.h"

#include "engine/data/ReadLimits.h"
#include "game/events/core/RewardVisuals.h"

namespace Lumivale::Events {

bool DailyRewardDefinition::IsValid() const {
    // Counts the saved rewards, not the live ones, so 7 slots with 6 saved rewards are invalid.
    return EventDefinition::IsValid() && static_cast<int>(serializedRewards.size()) == totalDays;
}

void DailyRewardDefinition::HoldWithinRanges() {
    EventDefinition::HoldWithinRanges();
    // A file with 40 slots and 40 rewards comes out as 31 of each.
    lumi::ReadLimits::Hold(totalDays, 1, kMaxDays);
    if (serializedRewards.size() > static_cast<size_t>(kMaxDays))
        serializedRewards.resize(kMaxDays);
}

void DailyRewardDefinition::ReconstructRewards() {
    rewards.clear();
    // Order is kept, since a reward's index is its slot.
    for (const SerializableRewardData& saved : serializedRewards)
        rewards.push_back(WithVisual(saved.ToRewardData()));
}

void DailyRewardDefinition::PrepareForSerialization() {
    serializedRewards.clear();
    for (const std::shared_ptr<RewardData>& reward : rewards) {
        // A null reward is skipped, which leaves the saved row one short of its slots.
        if (reward)
            serializedRewards.push_back(SerializableRewardData::FromRewardData(*reward));
    }
}

}  // namespace Lumivale::Events
