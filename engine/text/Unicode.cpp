/*
 * Converts text between UTF-8 and UTF-32 and rewrites decoded text in place. Decode replaces
 * malformed input instead of rejecting it, so it has no failure result to check. ToPersianDigits
 * and ReverseClockGroups can run in either order, because the clock scan accepts both digit sets.
 * The functions share no state.
 */
#include "engine/text/Unicode.h"

#include <vector>

namespace lumi::unicode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    // A continuation byte has 10 as its top two bits; the low six carry the value.
    return (byte & 0xC0) == 0x80;
}

// Length of the sequence a lead byte opens, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only spell values below 0x80 in two bytes.
    // That is why Decode checks for overlong forms only at lengths 3 and 4.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    // A lead above 0xF4 would start a value past U+10FFFF.
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool InRange(char32_t cp, char32_t first, char32_t last) {
    return cp >= first && cp <= last;
}

}  // namespace

std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    // Each pass consumes at least one byte and adds one code point, so the byte count is an upper
    // bound.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = SequenceLength(lead);
        // The length check comes before the continuation bytes are read, so a sequence cut off by
        // the end of the string is never read past it.
        if (length == 0 || i + length > utf8.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The shift leaves just the lead's value bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
        // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(utf8[i + k]);
            valid = valid && IsContinuation(byte);
            cp = (cp << 6) | (byte & 0x3F);
        }
        const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
        const bool surrogate = InRange(cp, 0xD800, 0xDFFF);
        if (!valid || overlong || surrogate || cp > 0x10FFFF) {
            out.push_back(kReplacement);
            // Only the lead is skipped, so a good character after it survives: C3 41 gives U+FFFD
            // and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        // U+06F5 comes out as DB B5: 0xC0 | 0x1B, then 0x80 | 0x35.
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Encode(std::u32string_view text) {
    std::string out;
    // A lower bound, exact for ASCII; other characters make the string grow.
    out.reserve(text.size());
    for (char32_t cp : text)
        AppendUtf8(out, cp);
    return out;
}

void ToPersianDigits(std::u32string& text) {
    for (char32_t& cp : text) {
        if (cp >= U'0' && cp <= U'9')
            cp = 0x06F0 + (cp - U'0');
    }
}

void ReverseClockGroups(std::u32string& text) {
    auto isDigit = [](char32_t cp) { return (cp >= U'0' && cp <= U'9') || (cp >= 0x06F0 && cp <= 0x06F9); };
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        std::vector<std::u32string_view> groups;
        const size_t start = i;
        while (true) {
            const size_t begin = i;
            while (i < size && isDigit(text[i]))
                ++i;
            // These views point into text, so text must not change until the reversed copy is
            // complete.
            groups.push_back(std::u32string_view(text).substr(begin, i - begin));
            // A colon joins the reading only with a digit right after it; in "12:30: " the second
            // colon stays outside.
            if (i + 1 < size && text[i] == U':' && isDigit(text[i + 1]))
                ++i;
            else
                break;
        }
        if (groups.size() < 2)
            continue;
        std::u32string reversed;
        for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
            if (!reversed.empty())
                reversed += U':';
            reversed += *group;
        }
        // The same groups and colons go back in, so the length is unchanged and both size and i
        // remain valid.
        text.replace(start, i - start, reversed);
    }
}

bool ClingsToPrevious(char32_t cp) {
    return InRange(cp, 0x200C, 0x200D)        // zero-width non-joiner and joiner
           || InRange(cp, 0xFE00, 0xFE0F)     // variation selectors
           || InRange(cp, 0x0300, 0x036F)     // combining diacritics
           || InRange(cp, 0x064B, 0x065F)     // Arabic harakat
           || cp == 0x0670                    // superscript alef
           || InRange(cp, 0x06D6, 0x06ED)     // Quranic marks
           || cp == 0x20E3                    // combining keycap
           || InRange(cp, 0x1F3FB, 0x1F3FF)   // skin tone modifiers
           || InRange(cp, 0xE0020, 0xE007F);  // tag characters (subdivision flags)
}

}  // namespace lumi::unicode
