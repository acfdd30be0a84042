/*
 * Maps a definition's class to the function that makes its controller, in one table shared by the
 * whole process.
 */
#include "game/events/managers/EventControllers.h"

#include <map>

#include "game/events/core/EventDefinition.h"
#include "game/scene/Features.h"

namespace Lumivale::Events {
namespace {

std::map<std::type_index, EventControllers::Factory>& Factories() {
    static std::map<std::type_index, EventControllers::Factory> factories;
    // The table exists before this call because feature registrations come back here through Add.
    Features::EnsureRegistered();
    return factories;
}

}  // namespace

void EventControllers::Add(std::type_index definitionClass, Factory factory) {
    Factories()[definitionClass] = std::move(factory);
}

std::shared_ptr<IEventController> EventControllers::Create(const EventDefinition& definition) {
    // The match is on the exact runtime class, so a subclass needs its own registration.
    const auto found = Factories().find(typeid(definition));
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace Lumivale::Events
