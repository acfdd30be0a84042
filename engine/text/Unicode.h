#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumi::unicode {

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kEmojiPresentation = 0xFE0F;  // variation selector 16

// UTF-8 to code points; malformed bytes become U+FFFD, one for each byte that starts nothing.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t cp);

// Western digits 0-9 as the Persian digits U+06F0-U+06F9; everything else as it is.
void ToPersianDigits(std::u32string& text);

// Puts the digit groups of every clock reading (digits joined by colons: "17:01", "5:07:30") in
// the reverse order ("01:17", "30:07:5"); everything else is left as it is.
void ReverseClockGroups(std::u32string& text);

// Characters that belong with the character before them rather than choosing a face of their
// own: joiners, variation selectors, combining marks, emoji modifiers and tags.
bool ClingsToPrevious(char32_t cp);

}  // namespace lumi::unicode
