#pragma once

#include "engine/data/Json.h"
#include "game/events/core/EventDefinition.h"

namespace Lumivale::Events {

// The shop's daily offer: taken once a local day. It adds nothing to the shared fields.
class DailyShopOfferDefinition : public EventDefinition {
public:
    const char* ClassName() const override { return "DailyShopOfferDefinition"; }
};

LUMI_JSON_RECORD(DailyShopOfferDefinition, LUMI_EVENT_DEFINITION_MEMBERS)

}  // namespace Lumivale::Events
