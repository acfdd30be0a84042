/*
 * Keeps two tables in one registry: kind names to factories, and type keys to casts with a name
 * for messages. A lookup that misses returns null or a placeholder name and leaves the logging to
 * the caller. Every access goes through TheRegistry, which has the features registered first.
 */
#include "game/board/assets/DataAssetKinds.h"

#include <map>
#include <unordered_map>

#include "game/scene/Features.h"

namespace {

struct TypeEntry {
    std::string name;
    std::function<void*(DataAsset&)> cast;
};

struct Registry {
    // std::less<> lets Create search with a string_view without building a std::string.
    std::map<std::string, std::function<std::unique_ptr<DataAsset>()>, std::less<>> kinds;
    std::unordered_map<const void*, TypeEntry> types;
};

Registry& TheRegistry() {
    // Constructed before EnsureRegistered is called, so registrations made from there find a
    // finished registry.
    static Registry registry;
    Features::EnsureRegistered();
    return registry;
}

}  // namespace

std::unique_ptr<DataAsset> DataAssetKinds::Create(std::string_view kind) {
    const auto& kinds = TheRegistry().kinds;
    auto it = kinds.find(kind);
    return it == kinds.end() ? nullptr : it->second();
}

void* DataAssetKinds::Cast(const void* typeKey, DataAsset& asset) {
    const auto& types = TheRegistry().types;
    auto it = types.find(typeKey);
    return it == types.end() ? nullptr : it->second.cast(asset);
}

std::string DataAssetKinds::TypeName(const void* typeKey) {
    const auto& types = TheRegistry().types;
    auto it = types.find(typeKey);
    return it == types.end() ? "unregistered type" : it->second.name;
}

void DataAssetKinds::AddKind(const std::string& kind, std::function<std::unique_ptr<DataAsset>()> make) {
    // Registering a kind name again replaces its factory.
    TheRegistry().kinds[kind] = std::move(make);
}

void DataAssetKinds::AddCaster(const void* typeKey, const std::string& typeName,
                               std::function<void*(DataAsset&)> cast) {
    TheRegistry().types[typeKey] = {typeName, std::move(cast)};
}
