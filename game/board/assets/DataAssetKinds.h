#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/board/assets/DataAsset.h"

// The kinds of data asset the loader can make, by the "kind" each asset names, and the C++
// types a reference between assets may point to. Each feature registers its kinds (its item
// definitions, effect configs, ...) from its Register; the feature list has run before the
// first kind is looked up.
class DataAssetKinds {
public:
    // A kind the loader makes; references may point to it by its own type.
    template <class T>
    static void Register(const std::string& kind) {
        AddKind(kind, [] { return std::make_unique<T>(); });
        AddType<T>(kind);
    }
    // A base type references may point to (any registered kind derived from it fits).
    template <class T>
    static void RegisterBase(const std::string& typeName) {
        AddType<T>(typeName);
    }

    // A new asset of the kind, or none when no such kind is registered.
    static std::unique_ptr<DataAsset> Create(std::string_view kind);

    // The asset as the type behind the key (kAssetTypeKey<T>), or none when it is not one.
    static void* Cast(const void* typeKey, DataAsset& asset);
    // The name the type was registered under, for messages.
    static std::string TypeName(const void* typeKey);

private:
    template <class T>
    static void AddType(const std::string& typeName) {
        AddCaster(&kAssetTypeKey<T>, typeName,
                  [](DataAsset& asset) -> void* { return dynamic_cast<T*>(&asset); });
    }
    static void AddKind(const std::string& kind, std::function<std::unique_ptr<DataAsset>()> make);
    static void AddCaster(const void* typeKey, const std::string& typeName,
                          std::function<void*(DataAsset&)> cast);
};
