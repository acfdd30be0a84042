/*
 * Answers text lookups from JSON tables that are read on first use and then kept in memory. Get
 * and Has both go through LoadedTable, which calls ReadTable only for a name it does not hold yet.
 * The directory, the tables and the misses already reported live in one static state without a
 * lock, so calls must not overlap between threads.
 */
#include "engine/text/Localization.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/core/Log.h"

namespace lumi {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct LocalizationState {
    std::filesystem::path directory = Localization::DefaultDirectory();
    std::map<std::string, Table, std::less<>> tables;
    std::set<std::pair<std::string, std::string>> warned;
};

// Built on the first call, so lookups made during static initialisation find it ready.
LocalizationState& State() {
    static LocalizationState state;
    return state;
}

Table ReadTable(const std::filesystem::path& path, std::string_view name) {
    Table table;
    std::ifstream file(path);
    if (!file) {
        Log::Error("[Localization] No table \"" + std::string(name) + "\" at " + path.string());
        return table;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception& error) {
        Log::Error("[Localization] Table " + path.string() + " is not valid JSON: " + error.what());
        return table;
    }
    if (!json.is_object()) {
        Log::Error("[Localization] Table " + path.string() + " is not a JSON object");
        return table;
    }
    // An entry that is not text is left out, so a later lookup treats its key as missing.
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            table.emplace(key, value.get<std::string>());
        } else {
            Log::Warning("[Localization] Entry \"" + key + "\" of table \"" + std::string(name) +
                         "\" is not text");
        }
    }
    return table;
}

// A failed read is stored as an empty table, so the error is logged once and not at every lookup.
// The reference stays valid while other tables load, because map nodes do not move, but Reload
// ends it.
const Table& LoadedTable(std::string_view name) {
    LocalizationState& state = State();
    if (auto it = state.tables.find(name); it != state.tables.end())
        return it->second;
    Table table = ReadTable(state.directory / (std::string(name) + ".json"), name);
    return state.tables.emplace(std::string(name), std::move(table)).first->second;
}

}  // namespace

std::string Localization::Get(std::string_view table, std::string_view key) {
    const Table& entries = LoadedTable(table);
    if (auto it = entries.find(key); it != entries.end())
        return it->second;
    // The insertion succeeds only the first time for a table and key, which limits the warning to
    // one.
    if (State().warned.emplace(std::string(table), std::string(key)).second) {
        Log::Warning("[Localization] No entry \"" + std::string(key) + "\" in table \"" + std::string(table) +
                     "\"");
    }
    return std::string(key);
}

bool Localization::Has(std::string_view table, std::string_view key) {
    const Table& entries = LoadedTable(table);
    return entries.find(key) != entries.end();
}

void Localization::SetDirectory(std::filesystem::path directory) {
    State().directory = std::move(directory);
    Reload();
}

const std::filesystem::path& Localization::Directory() {
    return State().directory;
}

std::filesystem::path Localization::DefaultDirectory() {
    return std::filesystem::path(LUMIVALE_ASSETS_DIR) / "Localization" / "fa";
}

void Localization::Reload() {
    State().tables.clear();
    // Without this, a key still missing after the reload would stay silent.
    State().warned.clear();
}

}  // namespace lumi
