#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Settings.h"
#include "tests/support/TempDataFolder.h"

namespace lumi {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    void WriteFile(const std::string& text) { std::ofstream(folder.File(Settings::kFileName)) << text; }

    test::TempDataFolder folder;
    LogCapture log;
};

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(SettingsTest, SavedValuesComeBackFromDisk) {
    const float floats[] = {0.1f, 1.0f / 3.0f, 16777217.0f, 1e-38f, -0.0f, std::numeric_limits<float>::max()};
    Settings::SetInt("coins", -42);
    Settings::SetString("name", "لومیوال");
    for (int i = 0; i < 6; ++i)
        Settings::SetFloat("f" + std::to_string(i), floats[i]);
    Settings::SetInt("gone", 1);
    Settings::Delete("gone");
    EXPECT_FALSE(DataFolder::Exists(Settings::kFileName));  // nothing is written before Save
    ASSERT_TRUE(Settings::Save());

    Settings::ResetForTests();
    EXPECT_EQ(Settings::GetInt("coins"), -42);
    EXPECT_EQ(Settings::GetString("name"), "لومیوال");
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SameBits(Settings::GetFloat("f" + std::to_string(i)), floats[i]));
    }
    EXPECT_TRUE(Settings::Has("coins"));
    EXPECT_FALSE(Settings::Has("gone"));
    EXPECT_NE(DataFolder::ReadText(Settings::kFileName)->find("\"f0\": 0.1,"), std::string::npos);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SettingsTest, MissingOrMismatchedValuesGiveTheFallback) {
    Settings::SetString("text", "12");
    Settings::SetFloat("half", 0.5f);
    Settings::SetInt("whole", 3);
    EXPECT_EQ(Settings::GetInt("missing", 7), 7);
    EXPECT_EQ(Settings::GetInt("text", 7), 7);
    EXPECT_EQ(Settings::GetInt("half", 7), 7);
    EXPECT_EQ(Settings::GetFloat("whole", 9.f), 3.f);
    EXPECT_EQ(Settings::GetString("whole", "none"), "none");
}

TEST_F(SettingsTest, CorruptFileIsSetAsideAndTheStoreStartsEmpty) {
    // Cut short, not an object, and nested far deeper than any settings file: each bad file is
    // kept under its own name, none replaces the one set aside before it.
    const std::vector<std::string> broken{"{\"coins\": 5,", "[1, 2]",
                                          "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"};
    for (const std::string& text : broken) {
        SCOPED_TRACE(text.substr(0, 20));
        Settings::ResetForTests();
        log.Clear();
        WriteFile(text);
        EXPECT_EQ(Settings::GetInt("coins", -1), -1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "settings.json is corrupt"));
        EXPECT_FALSE(DataFolder::Exists(Settings::kFileName));
    }
    std::vector<std::string> kept;
    for (const std::string& file : DataFolder::List()) {
        if (file.starts_with(std::string(Settings::kCorruptStem) + "_"))
            kept.push_back(DataFolder::ReadText(file).value_or(""));
    }
    std::vector<std::string> expected = broken;
    std::sort(kept.begin(), kept.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    Settings::SetInt("coins", 2);
    ASSERT_TRUE(Settings::Save());
    Settings::ResetForTests();
    EXPECT_EQ(Settings::GetInt("coins"), 2);
}

TEST_F(SettingsTest, ChangingTheDataRootReloads) {
    Settings::SetInt("level", 4);
    ASSERT_TRUE(Settings::Save());
    {
        test::TempDataFolder other;
        EXPECT_FALSE(Settings::Has("level"));
        Settings::SetInt("level", 9);
        ASSERT_TRUE(Settings::Save());
        DataFolder::SetRoot(folder.Path());
        EXPECT_EQ(Settings::GetInt("level"), 4);
        DataFolder::SetRoot(other.Path());
        EXPECT_EQ(Settings::GetInt("level"), 9);
    }
}

}  // namespace
}  // namespace lumi
