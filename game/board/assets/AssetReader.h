#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Json.h"
#include "game/board/assets/DataAsset.h"

// A reference by asset name waiting to be linked once every asset is loaded.
struct PendingAssetLink {
    std::string where;                  // the asset (and record) holding the reference, for messages
    std::string member;                 // the member naming the target
    std::string target;                 // the target's asset name
    const void* typeKey;                // kAssetTypeKey of the member's type
    std::function<void(void*)> assign;  // stores the target, already cast to that type
};

// Reads the members of one data asset (or of one record inside it) from its JSON object.
// A missing or null member keeps the record's default; a member of the wrong form is logged
// as a warning and keeps the default too, so one bad value never loses the whole asset.
class AssetReader {
public:
    AssetReader(const lumi::JsonValue& json, std::string where, std::vector<PendingAssetLink>& links);

    template <class T>
    void Field(const char* member, T& value) {
        const lumi::JsonValue* json = Member(member);
        if (!json)
            return;
        try {
            T parsed = json->get<T>();
            value = std::move(parsed);
        } catch (const std::exception& e) {
            Warn(member, std::string("cannot be read: ") + e.what());
        }
    }
    // A colour as [r, g, b] or [r, g, b, a] in 0..1, or as "#rrggbb" / "#rrggbbaa".
    void Field(const char* member, lumi::Color& value);

    // An enumeration written by member name ("Coins") or by value.
    template <class E>
    void Enum(const char* member, E& value, std::initializer_list<std::pair<const char*, E>> names) {
        const lumi::JsonValue* json = Member(member);
        if (!json)
            return;
        for (const auto& [name, named] : names) {
            const bool byValue = json->is_number_integer() && json->get<int>() == static_cast<int>(named);
            if (byValue || (json->is_string() && *json == name)) {
                value = named;
                return;
            }
        }
        Warn(member, "is none of the values it can take");
    }

    // A reference to another asset by its asset name; linked when every asset is loaded.
    template <class T>
    void Link(const char* member, T*& slot) {
        if (const lumi::JsonValue* json = Member(member))
            AddLink(*json, member, &kAssetTypeKey<T>,
                    [&slot](void* target) { slot = static_cast<T*>(target); });
    }

    // One nested record, read by readRecord(AssetReader&); a member that is not a record is
    // logged and the defaults are kept.
    template <class ReadRecord>
    void Record(const char* member, ReadRecord readRecord) {
        if (const lumi::JsonValue* json = RecordMember(member)) {
            AssetReader record(*json, where_ + ", " + member, links_);
            readRecord(record);
        }
    }
    // A list of records, each read by readElement(AssetReader&, T&).
    template <class T, class ReadElement>
    void List(const char* member, std::vector<T>& list, ReadElement readElement) {
        const lumi::JsonValue* json = ListMember(member);
        if (!json)
            return;
        // Sized once and never again: pending links point into the elements.
        list.assign(json->size(), T{});
        for (size_t i = 0; i < json->size(); ++i) {
            AssetReader element((*json)[i], ElementWhere(member, i), links_);
            readElement(element, list[i]);
        }
    }

    // A list of references, each an asset name.
    template <class T>
    void LinkList(const char* member, std::vector<T*>& list) {
        const lumi::JsonValue* json = ListMember(member);
        if (!json)
            return;
        list.assign(json->size(), nullptr);
        for (size_t i = 0; i < json->size(); ++i) {
            T*& slot = list[i];
            AddLink((*json)[i], ElementWhere(member, i).c_str(), &kAssetTypeKey<T>,
                    [&slot](void* target) { slot = static_cast<T*>(target); });
        }
    }

private:
    const lumi::JsonValue* Member(const char* member) const;
    const lumi::JsonValue* ListMember(const char* member) const;
    const lumi::JsonValue* RecordMember(const char* member) const;
    void AddLink(const lumi::JsonValue& name, const std::string& member, const void* typeKey,
                 std::function<void(void*)> assign);
    std::string ElementWhere(const char* member, size_t index) const;
    void Warn(const std::string& member, const std::string& problem) const;

    const lumi::JsonValue& json_;
    std::string where_;
    std::vector<PendingAssetLink>& links_;
};
