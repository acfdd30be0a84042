/*
 * Checks the words the daily game draws on: the shipped list, the alphabet check, the loading of a
 * word file and the choice of a date's word. The loading tests point the resource root at a
 * temporary folder and put it back afterwards, while the others read the shipped resources or
 * none. A load filters the file into the definition's lists, or falls back to the built-in words
 * when it finds no usable file.
 */
#include "game/events/wordgame/WordList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/clock/LocalDateTime.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "game/events/wordgame/PersianAlphabet.h"
#include "game/events/wordgame/WordGuessingDefinition.h"
#include "tests/support/TempDataFolder.h"

using lumi::LogCapture;
using lumi::LogLevel;
using namespace Lumivale::Events;

namespace {

TEST(PersianWordsTest, EveryShippedWordIsFiveLettersOfTheAlphabetAndThereAreSeveralHundred) {
    const std::optional<std::string> text = lumi::Resources::LoadText("words");
    ASSERT_TRUE(text);
    std::istringstream lines(*text);
    std::set<std::string> seen;
    int count = 0;
    // std::getline cuts at \n only, so a list saved with \r\n would keep a \r on its words and
    // fail the length check.
    for (std::string word; std::getline(lines, word);) {
        if (word.empty())
            continue;
        ++count;
        EXPECT_TRUE(IsValidPersianWord(word, 5)) << word;
        EXPECT_TRUE(seen.insert(word).second) << "twice: " << word;
    }
    EXPECT_GE(count, 300);
}

TEST(PersianWordsTest, OnlyTheThirtyTwoLettersCount) {
    struct Case {
        const char* word;
        bool valid;
    };
    // The كتابي and بار ن cases are five characters long, so only the alphabet can refuse them.
    // The Arabic ك and ي look much like the Persian letters but are different code points.
    for (const Case& c : std::vector<Case>{{"باران", true},
                                          {"آبادی", false},   // alef with madda
                                          {"كتابي", false},   // Arabic kaf and yeh
                                          {"بارا", false},
                                          {"بارانی", false},
                                          {"بار ن", false},
                                          {"", false},
                                          {"ژاکتی", true}})
        EXPECT_EQ(IsValidPersianWord(c.word, 5), c.valid) << c.word;
}

// An assets folder of the test's own, holding one word resource.
class WordFileTest : public ::testing::Test {
protected:
    // The old root is saved before the body replaces it, since the setting is shared by the whole
    // process.
    WordFileTest() : previous(lumi::Resources::AssetsRoot()) {
        root = std::filesystem::path(data.Path()) / "assets";
        std::filesystem::create_directories(root / "Resources");
        lumi::Resources::SetAssetsRoot(root);
    }
    // Without this, later tests would look for the shipped words in the temporary folder. Members
    // are destroyed after this body, so the root is back before `data` goes.
    ~WordFileTest() override { lumi::Resources::SetAssetsRoot(previous); }

    void Ship(const std::string& name, const std::string& text) {
        // Binary mode keeps \r\n exactly as given. The stream is a temporary, so the file is
        // closed and complete when the statement ends.
        std::ofstream(root / "Resources" / (name + ".txt"), std::ios::binary) << text;
    }

    lumi::test::TempDataFolder data;
    std::filesystem::path previous;
    std::filesystem::path root;
    WordGuessingDefinition definition;
    LogCapture log;
};

TEST_F(WordFileTest, OnlyValidWordsAreKeptInFileOrder) {
    // Six words split by spaces, tabs and line ends, with an empty line between. کتاب has four
    // letters and بارانی six, so both are dropped and 4 remain; the repeated تابان is kept. The
    // extension in wordsFile is left off the resource name, as the log line shows.
    Ship("mywords", "باران\r\n\n  تابان\tکتاب جایزه\nبارانی\r\nتابان\n");
    definition.wordsFile = "mywords.txt";
    WordList::LoadWords(definition);
    EXPECT_EQ(definition.loadedWords, (std::vector<std::string>{"باران", "تابان", "جایزه", "تابان"}));
    EXPECT_EQ(definition.wordList, definition.loadedWords);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[WordGuessing] Loaded 4 Persian words from Resources: mywords"));
}

TEST_F(WordFileTest, AMissingFileOrANameWithAPathGivesTheBuiltInWords) {
    const std::vector<std::string> builtIn{"باران", "تابان", "جایزه", "دوستی", "راستی", "ضمانت"};
    definition.wordsFile = "nothing";
    WordList::LoadWords(definition);
    EXPECT_EQ(definition.loadedWords, builtIn);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[WordGuessing] No word file found at Resources/nothing"));

    // The first path leads to this very file and must still be refused. Its one word is valid and
    // not among the built-in ones, so a load that followed the path would show.
    Ship("words", "جوانه\n");
    for (const char* path : {"../Resources/words", "Orders/words", "/etc/words"}) {
        definition.wordsFile = path;
        WordList::LoadWords(definition);
        EXPECT_EQ(definition.loadedWords, builtIn) << path;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a bare resource name"));
}

TEST(WordOfTheDayTest, AFixedDateGivesTheSameWordEverywhere) {
    WordGuessingDefinition first, second;
    first.wordsFile = second.wordsFile = "words";
    struct Case {
        lumi::LocalDateTime date;
        const char* word;
    };
    // The first date pins a word of the shipped list; the other two only have to agree between two
    // separate definitions and across the hours of the day.
    for (const Case& c : std::vector<Case>{{{2026, 12, 29}, "چنگال"}, {{2027, 3, 21}, nullptr}, {{2026, 1, 1}, nullptr}}) {
        const std::string word = WordList::GetTodaysWord(first, c.date);
        EXPECT_EQ(word, WordList::GetTodaysWord(second, c.date));
        EXPECT_EQ(word, WordList::GetTodaysWord(first, c.date.AddHours(23)));
        if (c.word)
            EXPECT_EQ(word, c.word);
    }
}

TEST(WordOfTheDayTest, TheFallbackWordHasTheLengthAskedFor) {
    EXPECT_EQ(WordList::FallbackWord(5), "باران");
    // For seven letters the word itself is left open; only its length and its letters are checked.
    EXPECT_TRUE(IsValidPersianWord(WordList::FallbackWord(7), 7));
}

}  // namespace
