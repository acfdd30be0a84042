/*
 * Turns names relative to one root folder into disk operations. A name that Resolve refuses makes
 * the call answer false, none or an empty list before the disk is touched. Whole texts go through
 * FileIO, but WriteGroup is asked first, so code running inside an open group reads back its own
 * writes before they reach the disk. The chosen root is the one piece of state kept here, and
 * names are resolved against its value at the time of the call, so it has to be set before the
 * first store is read.
 */
#include "engine/data/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/FileIO.h"
#include "engine/data/SafePath.h"
#include "engine/data/WriteGroup.h"

namespace lumi {
namespace {

// Empty until a root is set or first asked for. Being local to the function, it is constructed on
// first use and so is ready even for a call made while other globals are being set up.
std::optional<std::filesystem::path>& ChosenRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

// A variable that is set but empty counts as unset. Otherwise an empty HOME would give the
// relative path ".local/share/lumivale", which depends on the working directory.
const char* NonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::optional<std::filesystem::path> Resolve(std::string_view relative) {
    return ResolveInside(DataFolder::Root(), relative, "the data folder");
}

// "<stem>_<Unix seconds><extension>", with "_2", "_3", ... after the time when that is taken.
std::string AsideName(std::string_view asideStem, std::string_view extension) {
    // The clock is read once, so all the numbered tries below carry the same time.
    const std::string stem = std::string(asideStem) + "_" + std::to_string(Clock::UtcUnixSeconds());
    std::string aside = stem + std::string(extension);
    // Exists also counts texts held by an open WriteGroup, so two copies kept within the same
    // second in one group still get different names.
    for (int copy = 2; DataFolder::Exists(aside); ++copy)
        aside = stem + "_" + std::to_string(copy) + std::string(extension);
    return aside;
}

}  // namespace

void DataFolder::SetRoot(std::filesystem::path root) {
    ChosenRoot() = std::move(root);
}

const std::filesystem::path& DataFolder::Root() {
    auto& root = ChosenRoot();
    // The default is worked out once and then kept, so later changes to the environment have no
    // effect and the warning about missing variables is not repeated.
    if (!root)
        root = DefaultRoot();
    return *root;
}

std::filesystem::path DataFolder::DefaultRoot() {
    if (const char* dir = NonEmptyVariable("LUMIVALE_DATA_DIR"))
        return dir;
    if (const char* xdg = NonEmptyVariable("XDG_DATA_HOME"))
        return std::filesystem::path(xdg) / "lumivale";
    if (const char* home = NonEmptyVariable("HOME"))
        return std::filesystem::path(home) / ".local/share/lumivale";
    Log::Warning("Neither XDG_DATA_HOME nor HOME is set; keeping data in ./lumivale-data");
    return "lumivale-data";
}

std::optional<std::filesystem::path> DataFolder::PathOf(std::string_view relative) {
    return Resolve(relative);
}

bool DataFolder::Exists(std::string_view relative) {
    // A held text counts as a file although the disk may not have it yet.
    if (WriteGroup::Held(relative))
        return true;
    auto path = Resolve(relative);
    std::error_code error;
    // The error code keeps exists from throwing; a path that cannot be examined answers false.
    return path && std::filesystem::exists(*path, error);
}

std::optional<std::string> DataFolder::ReadText(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path)
        return std::nullopt;
    // The held text is newer than what is on disk, so it has to win over the file.
    if (std::optional<std::string> held = WriteGroup::Held(relative))
        return held;
    return FileIO::Read(*path);
}

bool DataFolder::WriteText(std::string_view relative, std::string_view text) {
    auto path = Resolve(relative);
    // True here means the group has taken the text, not that it is on disk. The path is resolved
    // first so that a refused name is never held.
    if (path && WriteGroup::Hold(relative, text))
        return true;
    return path && FileIO::WriteAtomically(*path, text);
}

bool DataFolder::Copy(std::string_view from, std::string_view to) {
    auto text = ReadText(from);
    // The whole text passes through memory, so the size limit for reads applies to copies too, and
    // an open group holds the copy like any other write.
    return text && WriteText(to, *text);
}

bool DataFolder::Move(std::string_view from, std::string_view to) {
    auto source = Resolve(from);
    auto target = Resolve(to);
    if (!source || !target)
        return false;
    // Rename does not create the target's folder and would fail without it.
    if (!FileIO::CreateFolders(target->parent_path()))
        return false;
    std::error_code error;
    std::filesystem::rename(*source, *target, error);
    if (error) {
        Log::Error("Could not move " + source->string() + " to " + target->string() + ": " + error.message());
        return false;
    }
    return true;
}

std::optional<std::string> DataFolder::SetAside(std::string_view relative, std::string_view asideStem,
                                                std::string_view extension) {
    std::string aside = AsideName(asideStem, extension);
    return Move(relative, aside) ? std::optional(aside) : std::nullopt;
}

std::optional<std::string> DataFolder::KeepCopy(std::string_view relative, std::string_view asideStem,
                                                std::string_view extension) {
    std::string aside = AsideName(asideStem, extension);
    return Copy(relative, aside) ? std::optional(aside) : std::nullopt;
}

bool DataFolder::Delete(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path)
        return false;
    // Dropped before the file is removed; a text still held would be written when the group closes
    // and bring the file back.
    WriteGroup::Forget(relative);
    std::error_code error;
    // Removing something that is not there sets no error, which is why it counts as success. A
    // folder with entries in it does set one.
    std::filesystem::remove(*path, error);
    if (error) {
        Log::Error("Could not delete " + path->string() + ": " + error.message());
        return false;
    }
    return true;
}

std::vector<std::string> DataFolder::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    auto path = Resolve(folder);
    if (!path)
        return names;
    std::string suffix(extension);
    // With the dot added, "json" matches "a.json" but not "notjson". An empty suffix stays empty
    // and matches every name.
    if (!suffix.empty() && suffix.front() != '.')
        suffix.insert(suffix.begin(), '.');
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(*path, error)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && name.ends_with(suffix))
            names.push_back(std::move(name));
    }
    // The system gives directory entries in no set order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool DataFolder::CreateFolder(std::string_view folder) {
    auto path = Resolve(folder);
    return path && FileIO::CreateFolders(*path);
}

std::optional<int64_t> DataFolder::LastWriteTime(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path)
        return std::nullopt;
    struct stat info {};
    if (::stat(path->c_str(), &info) != 0) {
        Log::Error("Could not read the time of " + path->string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    return static_cast<int64_t>(info.st_mtime);
}

std::string DataFolder::WritingProblem() {
    std::error_code error;
    std::filesystem::create_directories(Root(), error);
    if (error)
        return error.message();
    if (!std::filesystem::is_directory(Root(), error))
        return "not a folder";
    std::string probe = (Root() / ".write-test-XXXXXX").string();
    // Creating a real file also finds refusals that permission bits do not show, such as a
    // read-only mount. mkostemp writes the chosen name into probe, which is then the name to
    // unlink.
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return "";
}

void DataFolder::RemoveInterruptedWrites() {
    std::error_code error;
    // The error code form ends the walk instead of throwing, so a root that does not exist yet
    // means no work. A name cannot tell a leftover from a write still in progress, so running this
    // during a write could remove the file about to be renamed.
    for (auto it = std::filesystem::recursive_directory_iterator(Root(), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || !FileIO::IsTemporaryName(it->path().filename().string()))
            continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError))
            Log::Warning("Removed the temporary file of an interrupted write: " + it->path().string());
    }
}

}  // namespace lumi
