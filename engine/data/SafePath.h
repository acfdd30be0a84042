#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace lumi {

// Joins a path given relative to one of our folders onto that folder's root. Absolute paths
// and paths with a ".." part are refused with a logged error (they could reach outside);
// `where` names the folder in that line. An empty path stands for the root itself.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& root,
                                                   std::string_view relative, std::string_view where);

}  // namespace lumi
