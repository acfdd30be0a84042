#pragma once

#include <string>

namespace lumi {

// The ad account's application key and the game's three ad zones, read from Settings. A key
// that is missing or malformed gives the default (a malformed one with a warning). The key is 70
// lowercase letters; a zone id is 24 lowercase hexadecimal digits.
class AdSettings {
public:
    static constexpr const char* kAppKeyKey = "ads_app_key";
    static constexpr const char* kBubblePopZoneKey = "ads_zone_bubble_pop";
    static constexpr const char* kSpeedUpZoneKey = "ads_zone_speed_up";
    static constexpr const char* kDailyRewardZoneKey = "ads_zone_daily_reward";

    static constexpr const char* kDefaultAppKey =
        "bjigiuroujgttdokygrzusjbubxlfryawfabnjcingcuunczdeezgoqymaizderfbtqacl";
    static constexpr const char* kDefaultBubblePopZone = "2fa181c3da50da127fe1c4ef";
    static constexpr const char* kDefaultSpeedUpZone = "58c552f403e5eea7d3e07a1c";
    static constexpr const char* kDefaultDailyRewardZone = "abf9211efb8e889a88536e84";

    static std::string AppKey();
    static std::string BubblePopZone();
    static std::string SpeedUpZone();
    static std::string DailyRewardZone();
};

}  // namespace lumi
