/*
 * Handles a kind's record that could not be read: logs it, copies the progress file aside and
 * reports Broken.
 */
#include "game/events/core/KindRecord.h"

#include <optional>

#include "engine/data/DataFolder.h"
#include "game/events/managers/EventManager.h"

namespace Lumivale::Events {

KindRecord::Outcome KindRecord::Broken(const std::string& message) {
    lumi::Log::Error(message);
    const char* file = EventManager::kSaveFileName;
    if (!lumi::DataFolder::Exists(file))
        return Outcome::Broken;
    // A copy that fails only loses the warning; the outcome is Broken either way, and the caller
    // starts afresh.
    if (const std::optional<std::string> copy = lumi::DataFolder::KeepCopy(file, std::string(file) + ".corrupt"))
        lumi::Log::Warning(std::string("[EventManager] ") + file + " kept as " + *copy + " before the record is started afresh");
    return Outcome::Broken;
}

}  // namespace Lumivale::Events
