/*
 * Joins a relative path onto a root after checking its parts, working on the path text alone
 * without asking the disk.
 */
#include "engine/data/SafePath.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace lumi {

std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root,
                                                   std::string_view relative, std::string_view where) {
    const std::filesystem::path path(relative);
    // Whole parts are compared, so "a/../b" is refused while a name such as "a..b" passes.
    const bool climbs = std::any_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
    // Joining an absolute path with "/" would discard the root, hence the first check.
    if (path.is_absolute() || climbs) {
        Log::Error("Refused path \"" + std::string(relative) + "\" in " + std::string(where) +
                   ": only relative paths without \"..\" are allowed");
        return std::nullopt;
    }
    return root / path;
}

}  // namespace lumi
