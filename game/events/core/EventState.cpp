/*
 * Turns an event state into its log name, from a table in the order of the enum's values.
 */
#include "game/events/core/EventState.h"

#include <array>
#include <cstddef>

namespace Lumivale::Events {

const char* EventStateName(EventState state) {
    static constexpr std::array<const char*, 4> kNames{"NotStarted", "Active", "Completed", "Expired"};
    // A negative state becomes a huge unsigned index, so one comparison catches both ends.
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace Lumivale::Events
