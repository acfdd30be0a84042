#pragma once

#include <string>

#include "engine/data/Json.h"
#include "game/events/core/EventDefinition.h"

namespace Lumivale::Events {

// The daily ad reward: once a local day, one rewarded ad of adZoneId for energyPerDay energy.
class DailyAdRewardDefinition : public EventDefinition {
public:
    DailyAdRewardDefinition();
    const char* ClassName() const override { return "DailyAdRewardDefinition"; }
    // Energy from 0 to the hard cap of the energy bar.
    void HoldWithinRanges();

    int energyPerDay = 30;
    std::string adZoneId;  // the daily reward's ad zone unless the file says otherwise
};

LUMI_JSON_RECORD(DailyAdRewardDefinition, LUMI_EVENT_DEFINITION_MEMBERS, energyPerDay, adZoneId)

}  // namespace Lumivale::Events
