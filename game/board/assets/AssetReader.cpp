/*
 * Turns members of one JSON object into C++ values and queues references to other assets. Reads go
 * through Member, which gives null for an absent or null member, so the caller's value stays as it
 * was. References are only recorded here, in a list shared with nested readers, and are assigned
 * later by whoever owns that list.
 */
#include "game/board/assets/AssetReader.h"

#include <algorithm>

#include "engine/core/Log.h"

// Both json and links are held by reference and must outlive the reader. A json that is not an
// object is reported once here; Member then finds nothing in it.
AssetReader::AssetReader(const lumi::JsonValue& json, std::string where, std::vector<PendingAssetLink>& links)
    : json_(json), where_(std::move(where)), links_(links) {
    if (!json_.is_object())
        lumi::Log::Warning(where_ + " is not a record (a JSON object); its defaults are kept");
}

void AssetReader::Field(const char* member, lumi::Color& value) {
    const lumi::JsonValue* json = Member(member);
    if (!json)
        return;
    if (json->is_string()) {
        value = lumi::Color::FromHex(json->get<std::string>().c_str());
        return;
    }
    const bool isList = json->is_array() && (json->size() == 3 || json->size() == 4);
    if (!isList || !std::all_of(json->begin(), json->end(), [](const auto& c) { return c.is_number(); })) {
        Warn(member, "is not a colour ([r, g, b, a] or \"#rrggbbaa\")");
        return;
    }
    // Three numbers give an opaque colour: [1, 0.5, 0] becomes {1, 0.5, 0, 1}.
    value = {(*json)[0].get<float>(), (*json)[1].get<float>(), (*json)[2].get<float>(),
             json->size() == 4 ? (*json)[3].get<float>() : 1.0f};
}

const lumi::JsonValue* AssetReader::Member(const char* member) const {
    if (!json_.is_object())
        return nullptr;
    auto it = json_.find(member);
    if (it == json_.end() || it->is_null())
        return nullptr;
    return &*it;
}

const lumi::JsonValue* AssetReader::ListMember(const char* member) const {
    const lumi::JsonValue* json = Member(member);
    if (json && !json->is_array()) {
        Warn(member, "is not a list");
        return nullptr;
    }
    return json;
}

const lumi::JsonValue* AssetReader::RecordMember(const char* member) const {
    const lumi::JsonValue* json = Member(member);
    if (json && !json->is_object()) {
        Warn(member, "is not a record");
        return nullptr;
    }
    return json;
}

void AssetReader::AddLink(const lumi::JsonValue& name, const std::string& member, const void* typeKey,
                          std::function<void(void*)> assign) {
    // Null and "" both mean no reference, so the slot is left alone without a warning.
    if (name.is_null() || (name.is_string() && name.get_ref<const std::string&>().empty()))
        return;
    if (!name.is_string()) {
        Warn(member, "is not an asset name");
        return;
    }
    // The strings are copied, but assign holds the address of the slot, so the record must not
    // move before linking.
    links_.push_back({where_, member, name.get<std::string>(), typeKey, std::move(assign)});
}

std::string AssetReader::ElementWhere(const char* member, size_t index) const {
    return where_ + ", " + member + "[" + std::to_string(index) + "]";
}

void AssetReader::Warn(const std::string& member, const std::string& problem) const {
    lumi::Log::Warning(where_ + ": member \"" + member + "\" " + problem + "; its default is kept");
}
