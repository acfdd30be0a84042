#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace lumi {

// The folders of read-only game content under the assets folder.
enum class AssetFolder {
    Resources,        // assets/Resources: orders, dialogues, word lists
    Data,             // assets/Data: data assets by kind
    StreamingAssets,  // assets/StreamingAssets
    Localization,     // assets/Localization
};

// Read-only game content. A resource path is relative to its asset folder, uses "/" and leaves
// out the extension: "Orders/Level1" finds Orders/Level1.json or Orders/Level1.txt, or a file
// of exactly that name. Absolute paths and ".." are refused with a logged error; a missing or
// broken asset is logged and answered with none.
class Resources {
public:
    // Defaults to the build's assets folder; the application may point it elsewhere.
    static void SetAssetsRoot(std::filesystem::path root);
    static const std::filesystem::path& AssetsRoot();
    static std::filesystem::path FolderPath(AssetFolder folder);

    // The file a resource path names, without logging when there is none.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     AssetFolder folder = AssetFolder::Resources);
    static std::optional<std::string> LoadText(std::string_view path,
                                               AssetFolder folder = AssetFolder::Resources);
    static std::optional<JsonValue> LoadJson(std::string_view path,
                                             AssetFolder folder = AssetFolder::Resources);
    // Reads a LUMI_JSON_RECORD record; on failure logs, leaves `out` alone and answers false.
    template <class T>
    static bool LoadRecord(std::string_view path, T& out, AssetFolder folder = AssetFolder::Resources) {
        auto json = LoadJson(path, folder);
        if (!json)
            return false;
        std::string error;
        if (Json::FromValue(*json, out, error))
            return true;
        LogBroken(path, folder, error);
        return false;
    }

    // Resource names (file names without extension) in a folder, sorted, each once.
    static std::vector<std::string> ListFolder(std::string_view folder,
                                               AssetFolder root = AssetFolder::Resources);

private:
    static void LogBroken(std::string_view path, AssetFolder folder, const std::string& error);
};

}  // namespace lumi
