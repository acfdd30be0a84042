#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lumi {

// The game's string tables: one JSON file a table ("ItemUI.json", "Dialogue.json"), each a flat
// object of key -> Persian text, under assets/Localization/fa. Tables load on first use.
class Localization {
public:
    // The table's text for the key; a missing key answers the key itself, with one warning.
    static std::string Get(std::string_view table, std::string_view key);
    static bool Has(std::string_view table, std::string_view key);

    // Where the table files are; changing it forgets every loaded table and warning.
    static void SetDirectory(std::filesystem::path directory);
    static const std::filesystem::path& Directory();
    static std::filesystem::path DefaultDirectory();
    // Forgets the loaded tables, so the next lookup reads the files again.
    static void Reload();
};

}  // namespace lumi
