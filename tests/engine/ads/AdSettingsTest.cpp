/*
 * Checks the ad settings' defaults and the choice between stored and default values. Each test
 * reads through AdSettings over a temporary data folder, and LogCapture shows whether a value was
 * taken quietly or replaced with a warning.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ads/AdSettings.h"
#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "tests/support/TempDataFolder.h"

namespace lumi {
namespace {

class AdSettingsTest : public ::testing::Test {
protected:
    test::TempDataFolder folder;
};

TEST_F(AdSettingsTest, DefaultsHaveTheAccountsShapes) {
    LogCapture log;
    const std::string key = AdSettings::AppKey();
    // A set drops duplicates, so a size of three below proves the zones differ.
    const std::set<std::string> zones{AdSettings::BubblePopZone(), AdSettings::SpeedUpZone(),
                                      AdSettings::DailyRewardZone()};

    EXPECT_EQ(key, AdSettings::kDefaultAppKey);
    EXPECT_EQ(key.size(), 70u);
    EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    EXPECT_EQ(zones.size(), 3u) << "three distinct zones";
    for (const std::string& zone : zones) {
        EXPECT_EQ(zone.size(), 24u);
        EXPECT_EQ(zone.find_first_not_of("0123456789abcdef"), std::string::npos) << zone;
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AdSettingsTest, StoredValuesWinAndMalformedOnesFallBackWithAWarning) {
    const std::string otherKey(70, 'q');
    const std::string otherZone = "0123456789abcdef01234567";
    Settings::SetString(AdSettings::kAppKeyKey, otherKey);
    Settings::SetString(AdSettings::kSpeedUpZoneKey, otherZone);
    // The right 24 characters, but upper-case hex: only the alphabet is wrong.
    Settings::SetString(AdSettings::kBubblePopZoneKey, "0123456789ABCDEF01234567");
    // The wrong type: an integer where a zone string belongs.
    Settings::SetInt(AdSettings::kDailyRewardZoneKey, 7);
    // Starts after the stores, so the count covers only the reads below.
    LogCapture log;

    EXPECT_EQ(AdSettings::AppKey(), otherKey);
    EXPECT_EQ(AdSettings::SpeedUpZone(), otherZone);
    EXPECT_EQ(AdSettings::BubblePopZone(), AdSettings::kDefaultBubblePopZone);
    EXPECT_EQ(AdSettings::DailyRewardZone(), AdSettings::kDefaultDailyRewardZone);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, AdSettings::kBubblePopZoneKey));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, AdSettings::kDailyRewardZoneKey));
    // One for each malformed value; the two good ones add none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace lumi
