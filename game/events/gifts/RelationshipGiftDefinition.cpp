#include "game/events/gifts/RelationshipGiftDefinition.h"

#include "game/events/core/RewardVisuals.h"

namespace Lumivale::Events {

bool RelationshipGiftDefinition::ReconstructReward() {
    giftReward = WithVisual(serializedGiftReward.ToRewardData());
    return giftReward != nullptr;
}

void RelationshipGiftDefinition::PrepareForSerialization() {
    if (giftReward)
        serializedGiftReward = SerializableRewardData::FromRewardData(*giftReward);
}

}  // namespace Lumivale::Events
