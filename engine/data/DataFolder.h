#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumi {

// The game's writable folder: saves, settings and the other stores. Paths are given relative
// to it with "/" between folders; absolute paths and ".." are refused with a logged error.
// Every write goes through a flushed temporary file that is renamed into place, so a failed or
// interrupted write leaves the old file whole. Folders are created when something is written.
// While a WriteGroup is open, writes are held and written together when it closes.
class DataFolder {
public:
    // Chosen at start-up (--data-dir). Until then the default root below is used.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // $LUMIVALE_DATA_DIR, else $XDG_DATA_HOME/lumivale, else $HOME/.local/share/lumivale.
    static std::filesystem::path DefaultRoot();

    // The full path of an entry, for logs and for the few callers that need it.
    static std::optional<std::filesystem::path> PathOf(std::string_view relative);

    static bool Exists(std::string_view relative);
    static std::optional<std::string> ReadText(std::string_view relative);
    static bool WriteText(std::string_view relative, std::string_view text);
    // Copies (written like any other write) or renames a file, replacing the target.
    static bool Copy(std::string_view from, std::string_view to);
    static bool Move(std::string_view from, std::string_view to);
    // Moves a file that cannot be used out of the way under a name that says when, so that each
    // copy set aside is kept: ("game_save.json", "game_save_unreadable", ".json") moves it to
    // "game_save_unreadable_1767000000.json", with "_2", "_3", ... after the time when that is
    // taken. The new name, or none (logged) when the file could not be moved.
    static std::optional<std::string> SetAside(std::string_view relative, std::string_view asideStem,
                                               std::string_view extension = "");
    // The same, but the file stays: a copy is kept under the new name.
    static std::optional<std::string> KeepCopy(std::string_view relative, std::string_view asideStem,
                                               std::string_view extension = "");
    // Removes a file or an empty folder; true when it is gone, also when it was never there.
    static bool Delete(std::string_view relative);
    // Names of the files (not folders) in a folder, sorted; only those ending in the extension
    // (".json" or "json") when one is given. A missing folder lists nothing.
    static std::vector<std::string> List(std::string_view folder = "", std::string_view extension = "");
    static bool CreateFolder(std::string_view folder);
    // Unix seconds of the file's last change; none (logged) when it cannot be read.
    static std::optional<int64_t> LastWriteTime(std::string_view relative);

    // Why nothing can be written in the folder (it cannot be created, is not a folder, or
    // refuses a new file), or "" when it can. Nothing is logged and nothing is left behind.
    static std::string WritingProblem();
    // Removes, anywhere in the folder, the temporary files left by writes that never reached
    // their rename (the game was killed or crashed mid-write), each with a logged line. Run once
    // at start-up, before anything writes.
    static void RemoveInterruptedWrites();
};

}  // namespace lumi
