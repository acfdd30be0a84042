#pragma once

#include <string_view>

namespace Lumivale::Events {

// The 32 letters of the Persian alphabet the word game plays with (alef U+0627 ... Farsi yeh
// U+06CC). Alef with madda, Arabic kaf and Arabic yeh are not among them.
inline constexpr std::u32string_view PERSIAN_LETTERS = U"ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی";

// Exactly `length` letters, each one of the alphabet (no dictionary check).
bool IsValidPersianWord(std::string_view word, int length);
// The number of letters (code points) of a UTF-8 text.
int LetterCount(std::string_view word);

}  // namespace Lumivale::Events
