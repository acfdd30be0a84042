/*
 * Runs the Settings store against real files in a temporary data folder: values are set, saved,
 * dropped from memory with ResetForTests and read again from disk. The same cycle is repeated with
 * cut short, mistyped and out-of-range contents, and with a second data root. The store is shared
 * by the whole process while the folder and the log capture belong to the fixture, so a test that
 * writes the file by hand resets the store before its next read.
 */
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
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the next Settings call. It goes past Settings, which lets a test put broken text there.
    void WriteFile(const std::string& text) { std::ofstream(folder.File(Settings::kFileName)) << text; }

    test::TempDataFolder folder;
    LogCapture log;
};

// Compares the bytes and not the values: == calls -0.0f and 0.0f equal, so a lost sign would go
// unnoticed.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(SettingsTest, SavedValuesComeBackFromDisk) {
    // Values that a careless text form would spoil: 0.1 and 1/3 have no exact binary form,
    // 16777217 is 2^24 + 1 and already rounds to 16777216 as a float, 1e-38 lies below the
    // smallest normal float, and -0 must keep its sign.
    const float floats[] = {0.1f, 1.0f / 3.0f, 16777217.0f, 1e-38f, -0.0f, std::numeric_limits<float>::max()};
    Settings::SetInt("coins", -42);
    Settings::SetString("name", "لومیوال");
    for (int i = 0; i < 6; ++i)
        Settings::SetFloat("f" + std::to_string(i), floats[i]);
    Settings::SetInt("gone", 1);
    Settings::Delete("gone");
    EXPECT_FALSE(DataFolder::Exists(Settings::kFileName));  // nothing is written before Save
    ASSERT_TRUE(Settings::Save());

    // Without this the reads below could be answered from memory and would prove nothing about the
    // file.
    Settings::ResetForTests();
    EXPECT_EQ(Settings::GetInt("coins"), -42);
    EXPECT_EQ(Settings::GetString("name"), "لومیوال");
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SameBits(Settings::GetFloat("f" + std::to_string(i)), floats[i]));
    }
    EXPECT_TRUE(Settings::Has("coins"));
    EXPECT_FALSE(Settings::Has("gone"));
    // The comma in the searched text rules out further digits, so 0.1f has to be written as 0.1
    // and not as 0.100000001.
    EXPECT_NE(DataFolder::ReadText(Settings::kFileName)->find("\"f0\": 0.1,"), std::string::npos);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SettingsTest, MissingOrMismatchedValuesGiveTheFallback) {
    Settings::SetString("text", "12");
    Settings::SetFloat("half", 0.5f);
    Settings::SetInt("whole", 3);
    EXPECT_EQ(Settings::GetInt("missing", 7), 7);
    // Text is not converted: "12" gives the fallback 7, not 12. A number with a fraction is not
    // rounded to an int either, while the int 3 does read as the float 3.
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
        // The first read after the reset loads the file, so it has to come before the checks of
        // the log and the folder. The fallback -1 differs from the 5 in the cut short text, so a
        // half-read value would show.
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
    // The listing need not follow the order of the rounds, so both sides are sorted. Equal lists
    // then mean three files with their text unchanged.
    std::sort(kept.begin(), kept.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    // After the last bad file the store must still take values and save them under the usual name.
    Settings::SetInt("coins", 2);
    ASSERT_TRUE(Settings::Save());
    Settings::ResetForTests();
    EXPECT_EQ(Settings::GetInt("coins"), 2);
}

// What the player did and paid for is in the last good copy written with every save: a damaged
// file is set aside and the store comes back from the copy, which takes the file's place.
TEST_F(SettingsTest, ADamagedFileComesBackFromItsLastGoodCopy) {
    const std::string copyName = "settings_backup.json";
    struct Case {
        const char* name;
        std::string file;  // empty: the file is gone
        std::string copy;  // what the copy holds after the save; empty: as the save wrote it
        int expected;      // what "SeasonPass" reads back
    };
    const Case cases[] = {
        {"Truncated", "{\"SeasonPass\": 1, \"Tutor", "", 1},
        {"NotAnObject", "[1, 2]", "", 1},
        {"TooDeep", std::string(1000, '[') + std::string(1000, ']'), "", 1},
        {"Gone", "", "", 1},
        {"CopyDamagedToo", "{\"Season", "{\"Season", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::ResetForTests();
        // Set-aside files of the previous case would spoil the count at the end of this one.
        for (const std::string& file : DataFolder::List())
            ASSERT_TRUE(DataFolder::Delete(file));
        Settings::SetInt("SeasonPass", 1);
        Settings::SetString("TutorialProgress_v2", "{\"completedSteps\": [\"welcome\"]}");
        ASSERT_TRUE(Settings::Save());
        // The folder was empty, so this also shows that the very first save writes the copy.
        EXPECT_EQ(DataFolder::ReadText(copyName), DataFolder::ReadText(Settings::kFileName));
        if (c.file.empty())
            ASSERT_TRUE(DataFolder::Delete(Settings::kFileName));
        else
            WriteFile(c.file);
        if (!c.copy.empty())
            ASSERT_TRUE(DataFolder::WriteText(copyName, c.copy));
        // Comes after the damage, so that the next read loads from disk. The log is cleared so
        // that a warning found below belongs to that load.
        Settings::ResetForTests();
        log.Clear();

        EXPECT_EQ(Settings::GetInt("SeasonPass", -1), c.expected);
        // 1 is the saved value and -1 the fallback given to GetInt, so the expected number also
        // tells whether the copy could be used.
        const bool restored = c.expected == 1;
        EXPECT_EQ(Settings::GetString("TutorialProgress_v2").empty(), !restored);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "restored from its last good copy"), restored);
        EXPECT_EQ(DataFolder::Exists(Settings::kFileName), restored) << "the copy takes the file's place";
        const std::vector<std::string> files = DataFolder::List();
        const auto setAside = std::count_if(files.begin(), files.end(),
                                            [](const std::string& f) { return f.find(".corrupt_") != std::string::npos; });
        // One for a damaged main file, one more for a damaged copy: Truncated gives 1 + 0, Gone
        // gives 0 + 0 and CopyDamagedToo gives 1 + 1.
        EXPECT_EQ(setAside, (c.file.empty() ? 0 : 1) + (restored ? 0 : 1)) << "nothing damaged is written over";
    }
}

TEST_F(SettingsTest, IntsReadWithinTheRangeTheirUseGives) {
    struct Case {
        const char* text;
        int expected;
    };
    // With the range 0 to 50 and the fallback 4, -7 is raised to 0 and 2147483647 lowered to 50.
    // 1e300 does not fit an int and "12" in quotes is not a number, so both give 4 instead of a
    // bound.
    for (const Case c : {Case{"-7", 0}, Case{"2147483647", 50}, Case{"1e300", 4}, Case{"12", 12}, Case{"\"12\"", 4}}) {
        SCOPED_TRACE(c.text);
        Settings::ResetForTests();
        WriteFile(std::string("{\"level\": ") + c.text + "}");
        EXPECT_EQ(Settings::GetInt("level", 4, 0, 50), c.expected);
    }
}

TEST_F(SettingsTest, ChangingTheDataRootReloads) {
    Settings::SetInt("level", 4);
    ASSERT_TRUE(Settings::Save());
    {
        // Creating the second folder is enough to move the data root: level is unknown at once,
        // although the first folder's file still holds 4.
        test::TempDataFolder other;
        EXPECT_FALSE(Settings::Has("level"));
        Settings::SetInt("level", 9);
        ASSERT_TRUE(Settings::Save());
        // Each change of root makes the next read use that folder's own file, 4 here and 9 below,
        // with no value carried over.
        DataFolder::SetRoot(folder.Path());
        EXPECT_EQ(Settings::GetInt("level"), 4);
        DataFolder::SetRoot(other.Path());
        EXPECT_EQ(Settings::GetInt("level"), 9);
    }
}

}  // namespace
}  // namespace lumi
