#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "game/events/core/EventDefinition.h"

namespace Lumivale::Events {

// The daily word game: a five-letter Persian word a local day, six tries. The daily pick draws
// from loadedWords (the word resource), never from the saved wordList.
class WordGuessingDefinition : public EventDefinition {
public:
    WordGuessingDefinition();
    const char* ClassName() const override { return "WordGuessingDefinition"; }
    // From 1 to kMaxAttempts tries a day at words of 2 to kMaxWordLength letters.
    void HoldWithinRanges();
    static constexpr int kMaxAttempts = 10;
    static constexpr int kMaxWordLength = 10;

    int maxAttempts = 6;
    int wordLength = 5;
    std::string wordsFile = "words.txt";  // the text resource of the word list; ".txt" is dropped
    std::vector<std::string> categories;  // kept in the file; no rule reads them
    std::string currentCategory;
    bool enableHints = false;
    std::vector<std::string> wordList;
    std::vector<std::string> loadedWords;  // not saved
};

LUMI_JSON_RECORD(WordGuessingDefinition, LUMI_EVENT_DEFINITION_MEMBERS, maxAttempts, wordLength, wordsFile,
                 categories, currentCategory, enableHints, wordList)

}  // namespace Lumivale::Events
