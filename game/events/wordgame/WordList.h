#pragma once

#include <string>

#include "engine/clock/LocalDateTime.h"

namespace Lumivale::Events {

class WordGuessingDefinition;

// The word game's list of words and the word of a day, for one definition. The list comes from
// the text resource the definition names (words apart by line breaks, spaces or tabs; only valid
// words are kept, in file order), else from a few built-in words. The name is a bare resource
// name: a name that reaches into folders is refused and the built-in words are used. The word
// of a date is drawn with a generator seeded by the date (year * 10000 + month * 100 + day)
// whose numbers are fixed by our own code, so every device plays the same word on the same date.
class WordList {
public:
    // Played when no list word is usable: "باران" at five letters, else as many letters of a
    // fixed run of alphabet letters as the game asks.
    static std::string FallbackWord(int length);

    static void LoadWords(WordGuessingDefinition& definition);
    static void LoadDefaultPersianWords(WordGuessingDefinition& definition);
    static std::string GetTodaysWord(WordGuessingDefinition& definition, const lumi::LocalDateTime& date);
};

}  // namespace Lumivale::Events
