#pragma once

#include <string>

namespace lumi {

// The key/value store for small values (volumes, flags, saved decks, ad keys, what the player
// bought): one JSON file, settings.json, in the data folder, with its last good copy
// settings_backup.json beside it (BackedUpFile). It is read on first use (again whenever the data
// folder's root changes) and written, crash-safe, by Save, the copy after the file. A corrupt or
// unreadable file (ReadLimits included) is logged and set aside as
// settings.json.corrupt_<Unix seconds>, and the store starts from the copy; empty only when the
// copy cannot be read either.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";
    static constexpr const char* kCorruptStem = "settings.json.corrupt";

    // The stored value, or the fallback when the key is missing or holds another kind of value.
    // GetFloat reads any number; GetInt reads whole numbers only. A number beyond the type's
    // range reads as its nearest value.
    static int GetInt(const std::string& key, int fallback = 0);
    // The same, brought within [lowest, highest]: what a value from the file may hold for its use
    // (a count not below 0, an index within its list).
    static int GetInt(const std::string& key, int fallback, int lowest, int highest);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    static void SetInt(const std::string& key, int value);
    // Floats come back exactly as they were stored.
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool Has(const std::string& key);
    static void Delete(const std::string& key);

    // Writes the store to disk; changes not saved are lost when the game ends.
    static bool Save();

    // Forgets what was loaded, so the next call reads the file again.
    static void ResetForTests();
};

}  // namespace lumi
