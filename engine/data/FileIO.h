#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumi {

// Whole-file reads and crash-safe writes; failures are logged with the system's message.
class FileIO {
public:
    // The whole file; none (logged) when it cannot be read or is larger than ReadLimits allows.
    static std::optional<std::string> Read(const std::filesystem::path& file);

    // Writes a temporary file beside the target, flushes it to disk and renames it into place,
    // creating missing folders first. On any failure the old file is left as it was, the
    // temporary file is removed and the answer is false.
    static bool WriteAtomically(const std::filesystem::path& file, std::string_view contents);

    // Whether a file name is that of a write's temporary file ("game_save.json.tmp-a1B2c3").
    static bool IsTemporaryName(std::string_view fileName);

    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool CreateFolders(const std::filesystem::path& folder);

    // Test seam: the next write fails after its temporary file is written and flushed, just
    // before the rename, as an interrupted save would.
    static void FailNextWriteBeforeRename();
};

}  // namespace lumi
