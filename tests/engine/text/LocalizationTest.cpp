/*
 * Checks lookups by table and key against JSON files that each test writes into a temporary
 * folder. A table is loaded on first use and then kept, so the log entries about a bad file appear
 * at the first lookup. Failed lookups answer the key itself, which keeps the result printable.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "tests/engine/text/TempLocalization.h"

namespace lumi {
namespace {

class LocalizationTest : public ::testing::Test {
protected:
    // Call this before the first lookup in the table; a later change to the file stays unseen
    // until Reload.
    void Write(const std::string& file, const std::string& content) { tables_.Write(file, content); }

    testing::TempLocalization tables_;
};

TEST_F(LocalizationTest, AnswersTheTablesText) {
    Write("ItemUI.json", R"({"screw_1": "پیچ", "screw_1_DESCRIPTION": "یک پیچ کوچک"})");
    // The same key in another table shows that keys are looked up per table.
    Write("Dialogue.json", R"({"screw_1": "not the item table"})");
    EXPECT_EQ(Localization::Get("ItemUI", "screw_1"), "پیچ");
    EXPECT_EQ(Localization::Get("ItemUI", "screw_1_DESCRIPTION"), "یک پیچ کوچک");
    EXPECT_EQ(Localization::Get("Dialogue", "screw_1"), "not the item table");
    EXPECT_TRUE(Localization::Has("ItemUI", "screw_1"));
}

TEST_F(LocalizationTest, AMissingKeyAnswersItselfWithOneWarning) {
    Write("ItemUI.json", R"({"screw_1": "پیچ"})");
    LogCapture log;
    EXPECT_EQ(Localization::Get("ItemUI", "bolt_9"), "bolt_9");
    // Asked twice on purpose: the second miss must not add a warning.
    EXPECT_EQ(Localization::Get("ItemUI", "bolt_9"), "bolt_9");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bolt_9"));
    EXPECT_FALSE(Localization::Has("ItemUI", "bolt_9"));
}

TEST_F(LocalizationTest, BadTablesAreLoggedAndEmpty) {
    struct Case {
        const char* table;
        const char* content;  // null: no file at all
        const char* logged;
    };
    // Each case has its own table name, so none is answered from a table loaded for an earlier
    // one.
    const Case cases[] = {
        {"Missing", nullptr, "No table"},
        {"Broken", "{\"a\": ", "not valid JSON"},
        {"List", "[\"a\"]", "not a JSON object"},
    };
    for (const Case& c : cases) {
        if (c.content)
            Write(std::string(c.table) + ".json", c.content);
        // Starts before the first lookup, because that is when the table is loaded and the error
        // logged.
        LogCapture log;
        EXPECT_EQ(Localization::Get(c.table, "a"), "a") << c.table;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.table;
    }
}

TEST_F(LocalizationTest, SkipsEntriesThatAreNotText) {
    Write("ItemUI.json", R"({"count": 3, "name": "پیچ"})");
    LogCapture log;
    EXPECT_EQ(Localization::Get("ItemUI", "name"), "پیچ");
    // The lookup of "name" loaded the whole table, so the warning about "count" is already there.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "count"));
    // The skipped entry counts as missing, so the answer is its key and not "3".
    EXPECT_EQ(Localization::Get("ItemUI", "count"), "count");
}

TEST_F(LocalizationTest, ReloadReadsChangedFiles) {
    Write("ItemUI.json", R"({"name": "پیچ"})");
    EXPECT_EQ(Localization::Get("ItemUI", "name"), "پیچ");
    Write("ItemUI.json", R"({"name": "مهره"})");
    EXPECT_EQ(Localization::Get("ItemUI", "name"), "پیچ");
    Localization::Reload();
    EXPECT_EQ(Localization::Get("ItemUI", "name"), "مهره");
}

TEST(LocalizationAssets, TheGamesTablesExist) {
    LogCapture log;
    Localization::SetDirectory(Localization::DefaultDirectory());
    // The answer doesn't matter; the call is there to load the table, which would log an error if
    // the file were missing or broken.
    Localization::Has("ItemUI", "anything");
    Localization::Has("Dialogue", "anything");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace lumi
