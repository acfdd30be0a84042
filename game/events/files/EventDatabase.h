#pragma once

#include <memory>
#include <vector>

#include "game/events/core/EventDefinition.h"

namespace Lumivale::Events {

// The event definitions in the order they were read or created; controllers are made in it.
struct EventDatabase {
    std::vector<std::shared_ptr<EventDefinition>> events;
};

}  // namespace Lumivale::Events
