/*
 * Limits the loaded gift settings and converts the gift between its saved and live forms.
 */
#include "game/events/gifts/RelationshipGiftDefinition.h"

#include "engine/data/ReadLimits.h"
#include "game/events/core/RewardVisuals.h"

namespace Lumivale::Events {

void RelationshipGiftDefinition::HoldWithinRanges() {
    EventDefinition::HoldWithinRanges();
    lumi::ReadLimits::Hold(cooldownHours, 1, kMaxCooldownHours);
    lumi::ReadLimits::Hold(maxStacks, 1, kMaxStacks);
}

bool RelationshipGiftDefinition::ReconstructReward() {
    giftReward = WithVisual(serializedGiftReward.ToRewardData());
    return giftReward != nullptr;
}

// Without a live gift the saved form is left as it was, so writing the definition back does not
// blank it.
void RelationshipGiftDefinition::PrepareForSerialization() {
    if (giftReward)
        serializedGiftReward = SerializableRewardData::FromRewardData(*giftReward);
}

}  // namespace Lumivale::Events
