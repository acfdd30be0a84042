/*
 * Tries one event file and sorts the result into missing, loaded or set aside; a missing file is
 * reported without any log line.
 */
#include "game/events/files/EventFileGuard.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"

using lumi::DataFolder;
using lumi::Log;

namespace Lumivale::Events {

EventFileRead ReadEventFile(const std::string& fileName, const std::string& errorPrefix,
                            const std::function<bool(const std::string& text, std::string& error)>& parse) {
    if (!DataFolder::Exists(fileName))
        return EventFileRead::Missing;
    const std::optional<std::string> text = DataFolder::ReadText(fileName);
    // This message stands when ReadText gives nothing, since parse is then not called; otherwise
    // parse can put its own reason in its place.
    std::string error = "the file could not be read";
    if (text && parse(*text, error))
        return EventFileRead::Loaded;
    Log::Error(errorPrefix + error);
    if (const std::optional<std::string> aside = DataFolder::SetAside(fileName, fileName + ".corrupt"))
        Log::Warning("[EventManager] " + fileName + " was kept aside as " + *aside);
    return EventFileRead::SetAside;
}

}  // namespace Lumivale::Events
