/*
 * Turns a content name and an asset folder into a file on disk, its text or its parsed JSON. Names
 * are first joined onto their folder under one process-wide root, then Find tries the exact file
 * and the known extensions. LoadText builds on Find and LoadJson on LoadText, each answering none
 * when its step fails. Nothing found is kept here, so a change of the root takes effect with the
 * next lookup.
 */
#include "engine/data/Resources.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/FileIO.h"
#include "engine/data/SafePath.h"

namespace lumi {
namespace {

#ifdef LUMIVALE_ASSETS_DIR
constexpr const char* kDefaultAssetsRoot = LUMIVALE_ASSETS_DIR;
#else
constexpr const char* kDefaultAssetsRoot = "assets";
#endif

// Tried in this order after the exact file name.
constexpr const char* kExtensions[] = {".json", ".txt"};

// A function-local static is built on first use, so the root is ready even for code that runs
// during static initialisation.
std::filesystem::path& Root() {
    static std::filesystem::path root = kDefaultAssetsRoot;
    return root;
}

const char* FolderName(AssetFolder folder) {
    switch (folder) {
        case AssetFolder::Resources:
            return "Resources";
        case AssetFolder::Data:
            return "Data";
        case AssetFolder::StreamingAssets:
            return "StreamingAssets";
        case AssetFolder::Localization:
            return "Localization";
    }
    return "";
}

// "assets/Resources" and the like, for log lines.
std::string Where(AssetFolder folder) {
    return std::string("assets/") + FolderName(folder);
}

std::string Describe(std::string_view path, AssetFolder folder) {
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string here.
    std::string text = "\"";
    text.append(path).append("\" in ").append(Where(folder));
    return text;
}

// The path under the folder; none, logged, for an absolute path or one that climbs out.
std::optional<std::filesystem::path> Resolve(std::string_view path, AssetFolder folder) {
    return ResolveInside(Resources::FolderPath(folder), path, Where(folder));
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    // This overload reports a filesystem error through `error` instead of throwing, and then
    // answers false.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

void Resources::SetAssetsRoot(std::filesystem::path root) {
    Root() = std::move(root);
}

const std::filesystem::path& Resources::AssetsRoot() {
    return Root();
}

std::filesystem::path Resources::FolderPath(AssetFolder folder) {
    return Root() / FolderName(folder);
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path, AssetFolder folder) {
    auto exact = Resolve(path, folder);
    // An empty path resolves to the folder itself. It is turned away before the extensions are
    // appended to it, or a file named just ".json" could match.
    if (!exact || path.empty())
        return std::nullopt;
    if (IsFile(*exact))
        return exact;
    for (const char* extension : kExtensions) {
        // The extension is appended to the text rather than set with replace_extension, so a dot
        // in the name survives: "Level1.5" is tried as "Level1.5.json", not "Level1.json".
        std::filesystem::path candidate = exact->string() + extension;
        if (IsFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path, AssetFolder folder) {
    auto file = Find(path, folder);
    if (!file) {
        Log::Error("Missing resource " + Describe(path, folder));
        return std::nullopt;
    }
    return FileIO::Read(*file);
}

std::optional<JsonValue> Resources::LoadJson(std::string_view path, AssetFolder folder) {
    auto text = LoadText(path, folder);
    if (!text)
        return std::nullopt;
    JsonValue json;
    std::string error;
    if (Json::Parse(*text, json, error))
        return json;
    LogBroken(path, folder, error);
    return std::nullopt;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder, AssetFolder root) {
    std::vector<std::string> names;
    auto path = Resolve(folder, root);
    if (!path)
        return names;
    std::error_code error;
    // When the folder cannot be opened, the iterator starts at its end, so the loop is skipped and
    // the list stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(*path, error)) {
        if (entry.is_regular_file(error))
            names.push_back(entry.path().stem().string());
    }
    if (error)
        Log::Error("Could not list resource folder " + Describe(folder, root) + ": " + error.message());
    // std::unique drops only equal neighbours, so the sort must come first. "Level1.json" and
    // "Level1.txt" both give the stem "Level1", which is listed once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void Resources::LogBroken(std::string_view path, AssetFolder folder, const std::string& error) {
    Log::Error("Broken resource " + Describe(path, folder) + ": " + error);
}

}  // namespace lumi
