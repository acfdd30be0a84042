/*
 * Resolves each ad identifier anew on every call: a stored setting wins if it has the right shape,
 * otherwise the built-in default is returned. The accessors hand a key, a default and a shape
 * check to one shared reader. Nothing is cached, so a changed setting is seen by the next call.
 */
#include "engine/ads/AdSettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Settings.h"

namespace lumi {
namespace {

bool IsAppKey(const std::string& text) {
    return text.size() == 70 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsZoneId(const std::string& text) {
    return text.size() == 24 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string Read(const char* key, const char* fallback, bool (*valid)(const std::string&),
                 const char* shape) {
    // A missing key falls back silently; only a value that is present but misshapen reaches the
    // warning.
    if (!Settings::Has(key))
        return fallback;
    std::string value = Settings::GetString(key);
    // The match is exact, with no trimming or case folding: a 24-digit id holding one uppercase A
    // yields the default.
    if (valid(value))
        return value;
    Log::Warning(std::string("Ad setting ") + key + " is not " + shape + "; using the default");
    return fallback;
}

std::string ReadZone(const char* key, const char* fallback) {
    return Read(key, fallback, IsZoneId, "24 lowercase hex digits");
}

}  // namespace

std::string AdSettings::AppKey() {
    return Read(kAppKeyKey, kDefaultAppKey, IsAppKey, "70 lowercase letters");
}

std::string AdSettings::BubblePopZone() {
    return ReadZone(kBubblePopZoneKey, kDefaultBubblePopZone);
}

std::string AdSettings::SpeedUpZone() {
    return ReadZone(kSpeedUpZoneKey, kDefaultSpeedUpZone);
}

std::string AdSettings::DailyRewardZone() {
    return ReadZone(kDailyRewardZoneKey, kDefaultDailyRewardZone);
}

}  // namespace lumi
