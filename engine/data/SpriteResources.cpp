/*
 * Splits a picture path at its last slash and looks the name up in the sprite table of that
 * folder. Tables are kept in a process-wide map, empty ones included, so a missing or broken table
 * is not read again until Reload.
 */
#include "engine/data/SpriteResources.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace lumi {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// By the table's resource path under the assets root it was read from.
std::map<std::string, Table>& Tables() {
    static std::map<std::string, Table> tables;
    return tables;
}

Table ReadTable(const std::string& tablePath) {
    Table table;
    // Find stays silent about a missing file, so a folder without a table gives no log line;
    // LoadJson alone would report an error.
    if (!Resources::Find(tablePath))
        return table;
    std::optional<JsonValue> json = Resources::LoadJson(tablePath);
    if (!json)
        return table;
    if (!json->is_object()) {
        Log::Error("Sprite table \"" + tablePath + "\" is not an object of picture name -> sprite");
        return table;
    }
    for (const auto& [name, sprite] : json->items()) {
        if (sprite.is_string())
            table[name] = sprite.get<std::string>();
        else
            Log::Warning("Sprite table \"" + tablePath + "\": \"" + name + "\" is not a sprite name");
    }
    return table;
}

const Table& TableFor(const std::string& tablePath) {
    // With the root in the key, a lookup after the assets root has changed does not answer from
    // the old root's table.
    const std::string key = Resources::AssetsRoot().string() + "|" + tablePath;
    auto found = Tables().find(key);
    if (found == Tables().end())
        found = Tables().emplace(key, ReadTable(tablePath)).first;
    return found->second;
}

}  // namespace

std::optional<SpriteResource> SpriteResources::Load(std::string_view path) {
    const size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A path that ends in a slash, such as "Avatars/", has no name either.
    if (name.empty())
        return std::nullopt;
    const std::string folder = slash == std::string_view::npos ? "" : std::string(path.substr(0, slash + 1));
    // "Avatars/Grandma_Happy" gives the table path "Avatars/Sprites"; a path without a slash gives
    // plain "Sprites".
    const Table& table = TableFor(folder + "Sprites");
    auto found = table.find(name);
    if (found == table.end() || found->second.empty())
        return std::nullopt;
    return SpriteResource{std::string(name), found->second};
}

void SpriteResources::Reload() {
    Tables().clear();
}

}  // namespace lumi
