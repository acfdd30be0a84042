#pragma once

#include <memory>

#include "engine/data/Json.h"
#include "game/events/core/EventDefinition.h"
#include "game/events/core/SerializableRewardData.h"

namespace Lumivale::Events {

// Relationship gifts: one gift every cooldownHours, up to maxStacks waiting. The file keeps the
// gift in its saved form; ReconstructReward rebuilds the live one after loading.
class RelationshipGiftDefinition : public EventDefinition {
public:
    const char* ClassName() const override { return "RelationshipGiftDefinition"; }

    // The live gift from the saved one; true when there is one.
    bool ReconstructReward();
    void PrepareForSerialization();
    // A gift from every hour to every kMaxCooldownHours, and from 1 to kMaxStacks waiting.
    void HoldWithinRanges();
    static constexpr int kMaxCooldownHours = 30 * 24;
    static constexpr int kMaxStacks = 99;

    int cooldownHours = 8;
    int maxStacks = 3;
    std::shared_ptr<RewardData> giftReward;
    SerializableRewardData serializedGiftReward;
};

LUMI_JSON_RECORD(RelationshipGiftDefinition, LUMI_EVENT_DEFINITION_MEMBERS, cooldownHours, maxStacks,
                 serializedGiftReward)

}  // namespace Lumivale::Events
