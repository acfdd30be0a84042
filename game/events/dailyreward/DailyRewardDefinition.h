#pragma once

#include <memory>
#include <vector>

#include "engine/data/Json.h"
#include "game/events/core/EventDefinition.h"
#include "game/events/core/SerializableRewardData.h"

namespace Lumivale::Events {

// The weekly login reward: a row of totalDays day slots, one reward each, claimed one a local
// day. The file keeps the rewards in their saved form; ReconstructRewards rebuilds the live ones
// after loading and PrepareForSerialization refreshes the saved ones before writing.
class DailyRewardDefinition : public EventDefinition {
public:
    DailyRewardDefinition() { durationDays = 7; }
    const char* ClassName() const override { return "DailyRewardDefinition"; }
    // An id, and one saved reward per slot.
    bool IsValid() const override;

    void ReconstructRewards();
    void PrepareForSerialization();
    // From 1 to kMaxDays slots, and no more saved rewards than slots can take.
    void HoldWithinRanges();
    static constexpr int kMaxDays = 31;

    int totalDays = 7;
    bool strictProgression = false;  // kept in the file; no rule reads it
    std::vector<SerializableRewardData> serializedRewards;
    std::vector<std::shared_ptr<RewardData>> rewards;  // slot i is shown as day i + 1
};

LUMI_JSON_RECORD(DailyRewardDefinition, LUMI_EVENT_DEFINITION_MEMBERS, totalDays, strictProgression,
                 serializedRewards)

}  // namespace Lumivale::Events
