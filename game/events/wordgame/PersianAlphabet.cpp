/*
 * Checks and measures words by decoded code points, since a Persian letter takes two bytes in
 * UTF-8.
 */
#include "game/events/wordgame/PersianAlphabet.h"

#include <string>

#include "engine/text/Unicode.h"

namespace Lumivale::Events {

bool IsValidPersianWord(std::string_view word, int length) {
    const std::u32string letters = lumi::unicode::Decode(word);
    // An empty word is refused even for a length of 0.
    if (letters.empty() || static_cast<int>(letters.size()) != length)
        return false;
    for (char32_t letter : letters)
        if (PERSIAN_LETTERS.find(letter) == std::u32string_view::npos)
            return false;
    return true;
}

// "گل" gives 2, not its 4 bytes.
int LetterCount(std::string_view word) {
    return static_cast<int>(lumi::unicode::Decode(word).size());
}

}  // namespace Lumivale::Events
