#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/events/core/EventDefinition.h"
#include "game/events/core/SerializableRewardData.h"

namespace Lumivale::Events {

// A weekly challenge: progress towards targetAmount crosses the milestones, each with a reward
// claimed once (milestoneRewards[i] belongs to milestones[i]). No built-in event is one and the
// loader does not read them from the file; the kind runs when a definition is made in code.
class WeeklyChallengeDefinition : public EventDefinition {
public:
    const char* ClassName() const override { return "WeeklyChallengeDefinition"; }

    std::string challengeType;  // what is counted; no rule reads it
    int targetAmount = 0;
    std::vector<SerializableRewardData> milestoneRewards;
    std::vector<int> milestones;

    // The target and the milestones are counts (ReadLimits::kMaxCount at most).
    void HoldWithinRanges() {
        EventDefinition::HoldWithinRanges();
        lumi::ReadLimits::HoldCount(targetAmount);
        for (int& milestone : milestones)
            lumi::ReadLimits::HoldCount(milestone);
    }
};

LUMI_JSON_RECORD(WeeklyChallengeDefinition, LUMI_EVENT_DEFINITION_MEMBERS, challengeType, targetAmount,
                 milestoneRewards, milestones)

}  // namespace Lumivale::Events
