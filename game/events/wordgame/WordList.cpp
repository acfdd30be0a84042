/*
 * Fills a definition's loadedWords when a day's word is first asked for, then picks one entry by a
 * draw seeded with the date. GetTodaysWord calls LoadWords while that list is empty; LoadWords
 * turns to LoadDefaultPersianWords on a refused name, an absent resource or an exception. If the
 * list is still empty afterwards, FallbackWord supplies the word. The lists live in the definition
 * passed in, so nothing is kept here between calls.
 */
#include "game/events/wordgame/WordList.h"

#include <array>
#include <exception>
#include <optional>
#include <sstream>

#include "engine/clock/SeededRandom.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Unicode.h"
#include "game/events/wordgame/PersianAlphabet.h"
#include "game/events/wordgame/WordGuessingDefinition.h"

using lumi::Log;

namespace Lumivale::Events {
namespace {

constexpr std::array<const char*, 6> kBuiltInWords{"باران", "تابان", "جایزه", "دوستی", "راستی", "ضمانت"};

// Searches from the start again after each cut, so an ending formed by a cut goes too: "a.t.txtxt"
// becomes "a.txt", then "a".
std::string WithoutTxt(std::string name) {
    for (size_t at = name.find(".txt"); at != std::string::npos; at = name.find(".txt"))
        name.erase(at, 4);
    return name;
}

// A bare name: no folder, no parent, no drive.
bool IsBareName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace

// Wraps round the 15-letter run: length 5 takes its first five letters, length 17 takes all 15 and
// then the first two again. Zero or less gives an empty word.
std::string WordList::FallbackWord(int length) {
    static constexpr std::u32string_view kRun = U"بارانستارهپرنده";
    std::string word;
    for (int i = 0; i < length; ++i)
        lumi::unicode::AppendUtf8(word, kRun[static_cast<size_t>(i) % kRun.size()]);
    return word;
}

void WordList::LoadWords(WordGuessingDefinition& definition) {
    definition.loadedWords.clear();
    const std::string name = WithoutTxt(definition.wordsFile);
    try {
        // Checked after the cut, because removing ".txt" can empty a name or bring two dots
        // together.
        if (!IsBareName(name)) {
            Log::Warning("[WordGuessing] The word file name is not a bare resource name: " + name);
            LoadDefaultPersianWords(definition);
        } else if (std::optional<std::string> text = lumi::Resources::Find(name) ? lumi::Resources::LoadText(name)
                                                                                  : std::nullopt) {
            // A file that is found but holds no valid word leaves loadedWords empty; the built-in
            // words do not step in here.
            std::istringstream pieces(*text);
            for (std::string piece; pieces >> piece;)
                if (IsValidPersianWord(piece, definition.wordLength))
                    definition.loadedWords.push_back(piece);
            Log::Info(lumi::Format("[WordGuessing] Loaded {0} Persian words from Resources: {1}",
                                   definition.loadedWords.size(), name));
        } else {
            Log::Warning("[WordGuessing] No word file found at Resources/" + name);
            LoadDefaultPersianWords(definition);
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("[WordGuessing] Error loading words: ") + e.what());
        LoadDefaultPersianWords(definition);
    }
    // A wordList that already has entries is kept when the file loads, whereas
    // LoadDefaultPersianWords replaces it outright.
    if (definition.wordList.empty())
        definition.wordList = definition.loadedWords;
}

void WordList::LoadDefaultPersianWords(WordGuessingDefinition& definition) {
    for (const char* word : kBuiltInWords)
        if (IsValidPersianWord(word, definition.wordLength))
            definition.loadedWords.emplace_back(word);
    definition.wordList = definition.loadedWords;
    Log::Info(lumi::Format("[WordGuessing] Loaded {0} default Persian words", definition.loadedWords.size()));
}

std::string WordList::GetTodaysWord(WordGuessingDefinition& definition, const lumi::LocalDateTime& date) {
    if (definition.loadedWords.empty())
        LoadWords(definition);
    if (definition.loadedWords.empty())
        return FallbackWord(definition.wordLength);
    // 5 March 2024 gives the seed 20240305. The draw is an index into loadedWords, so changing the
    // list's length or order can change the word of a date.
    lumi::SeededRandom random(date.Year() * 10000 + date.Month() * 100 + date.Day());
    return definition.loadedWords[static_cast<size_t>(random.Next(static_cast<int>(definition.loadedWords.size())))];
}

}  // namespace Lumivale::Events
