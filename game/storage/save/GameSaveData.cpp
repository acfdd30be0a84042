/*
 * Stamps a new save record and converts it to and from JSON. Writing lays the sections out as
 * top-level members with the version and time stamp after them; reading has each registered
 * section read its own member, so the list in SaveSections decides what is taken from a file.
 */
#include "game/storage/save/GameSaveData.h"

#include <exception>

#include "engine/clock/Clock.h"
#include "game/storage/save/SaveSections.h"

GameSaveData GameSaveData::Create() {
    GameSaveData record;
    record.saveTimestamp = lumi::Clock::LocalNow().ToBinary();
    return record;
}

void to_json(lumi::JsonValue& json, const GameSaveData& record) {
    json = lumi::JsonValue::object();
    for (const auto& [key, section] : record.sections.items())
        json[key] = section;
    lumi::json_detail::WriteMember(json, "saveVersion", record.saveVersion);
    lumi::json_detail::WriteMember(json, "saveTimestamp", record.saveTimestamp);
}

void from_json(const lumi::JsonValue& json, GameSaveData& record) {
    lumi::json_detail::RequireObject(json, "GameSaveData");
    for (const SaveSection& section : SaveSections::All()) {
        auto found = json.find(section.key);
        if (found == json.end() || found->is_null())
            continue;
        try {
            record.sections[section.key] = section.read(*found);
        } catch (const std::exception& e) {
            // Sections read before the failing one stay in `record`, so after a throw it is partly
            // filled.
            throw lumi::JsonError("member \"" + section.key + "\": " + e.what());
        }
    }
    lumi::json_detail::ReadMember(json, "saveVersion", record.saveVersion);
    lumi::json_detail::ReadMember(json, "saveTimestamp", record.saveTimestamp);
}
