/*
 * Keeps one JSON object of settings in memory and reads typed values out of it. Getters and
 * setters reach it through Values, which reads the file whenever the data root differs from the
 * one the values came from. Setters change only the memory; Save writes the whole object through
 * the backed-up file.
 */
#include "engine/data/Settings.h"

#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/data/BackedUpFile.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"

namespace lumi {
namespace {

struct Store {
    JsonValue values = JsonValue::object();
    std::optional<std::filesystem::path> loadedFrom;  // the data root the values came from
};

Store& TheStore() {
    static Store store;
    return store;
}

const BackedUpFile& File() {
    static const BackedUpFile file(Settings::kFileName);
    return file;
}

JsonValue ReadFile() {
    // Asked before the read, because a corrupt file is set aside by it: afterwards it could look
    // as if it had never been there, and the error below would be skipped. With neither file
    // present the store starts empty without a log line.
    const bool stored = DataFolder::Exists(Settings::kFileName) || DataFolder::Exists(File().CopyName());
    JsonValue values;
    // Parsing happens inside the check, so a text accepted with "" leaves its object in `values`,
    // ready to return. An array or a bare number parses too but is refused, since settings are
    // looked up by key.
    const auto problem = [&values](const std::string& text) -> std::string {
        std::string error;
        if (!Json::Parse(text, values, error))
            return error;
        if (!values.is_object())
            return std::string("expected an object, found ") + values.type_name();
        return "";
    };
    if (File().Read(problem))
        return values;
    if (stored)
        Log::Error(std::string("Settings file ") + Settings::kFileName +
                   " and its last good copy cannot be read; starting with empty settings");
    return JsonValue::object();
}

JsonValue& Values() {
    Store& store = TheStore();
    // An empty optional differs from every path, so the first call reads as well. Changes not yet
    // saved are dropped when the root changes.
    if (store.loadedFrom != DataFolder::Root()) {
        store.values = ReadFile();
        store.loadedFrom = DataFolder::Root();
    }
    return store.values;
}

// The pointer reaches into the store, so it must not be kept past a Delete of the key or a reload.
const JsonValue* Find(const std::string& key) {
    const JsonValue& values = Values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

}  // namespace

int Settings::GetInt(const std::string& key, int fallback) {
    const JsonValue* value = Find(key);
    // A stored 2.5 is not a whole number and gives the fallback, whereas GetFloat accepts a stored
    // 2.
    return value && value->is_number_integer() ? json_detail::NumberWithin<int>(*value) : fallback;
}

int Settings::GetInt(const std::string& key, int fallback, int lowest, int highest) {
    // The fallback is clamped too: with a missing key, a fallback of 9 and the range 0 to 5, the
    // answer is 5.
    return ReadLimits::Within(GetInt(key, fallback), lowest, highest);
}

float Settings::GetFloat(const std::string& key, float fallback) {
    const JsonValue* value = Find(key);
    return value && value->is_number() ? json_detail::NumberWithin<float>(*value) : fallback;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    const JsonValue* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

void Settings::SetInt(const std::string& key, int value) {
    Values()[key] = value;
}

void Settings::SetFloat(const std::string& key, float value) {
    Values()[key] = Json::FloatNumber(value);
}

void Settings::SetString(const std::string& key, const std::string& value) {
    Values()[key] = value;
}

bool Settings::Has(const std::string& key) {
    return Find(key) != nullptr;
}

void Settings::Delete(const std::string& key) {
    Values().erase(key);
}

bool Settings::Save() {
    return File().Write(Json::Dump(Values(), JsonStyle::Pretty));
}

void Settings::ResetForTests() {
    TheStore() = Store();
}

}  // namespace lumi
