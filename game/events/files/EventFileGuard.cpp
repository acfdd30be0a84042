#include "game/events/files/EventFileGuard.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"

using lumi::DataFolder;
using lumi::Log;

namespace Lumivale::Events {
namespace {

// The first free name of "<file>.corrupt", "<file>.corrupt.1", ...
std::string AsideName(const std::string& fileName) {
    const std::string base = fileName + ".corrupt";
    std::string name = base;
    for (int n = 1; DataFolder::Exists(name); ++n)
        name = base + "." + std::to_string(n);
    return name;
}

void SetAside(const std::string& fileName) {
    const std::string aside = AsideName(fileName);
    if (DataFolder::Move(fileName, aside))
        Log::Warning("[EventManager] " + fileName + " was kept aside as " + aside);
}

}  // namespace

EventFileRead ReadEventFile(const std::string& fileName, const std::string& errorPrefix,
                            const std::function<bool(const std::string& text, std::string& error)>& parse) {
    if (!DataFolder::Exists(fileName))
        return EventFileRead::Missing;
    const std::optional<std::string> text = DataFolder::ReadText(fileName);
    std::string error = "the file could not be read";
    if (text && parse(*text, error))
        return EventFileRead::Loaded;
    Log::Error(errorPrefix + error);
    SetAside(fileName);
    return EventFileRead::SetAside;
}

}  // namespace Lumivale::Events
