#pragma once

#include <functional>
#include <string>

namespace Lumivale::Events {

// How reading one of the event files went.
enum class EventFileRead { Missing, Loaded, SetAside };

// Reads an event file of the data folder and hands its text to `parse`, which answers false with
// an error message when the text is no good. A file that cannot be read or parsed is logged
// under `errorPrefix` and kept aside ("events_save.json.corrupt_<time>"), so the next write
// cannot wipe what the player had in it.
EventFileRead ReadEventFile(const std::string& fileName, const std::string& errorPrefix,
                            const std::function<bool(const std::string& text, std::string& error)>& parse);

}  // namespace Lumivale::Events
