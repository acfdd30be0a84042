#include <gtest/gtest.h>

#include <string>

#include "engine/text/Unicode.h"

namespace lumi {
namespace {

TEST(Unicode, DecodesAndEncodesUtf8) {
    const std::string text = "a\u0628\u200C\U0001F529";
    const std::u32string decoded = unicode::Decode(text);
    EXPECT_EQ(decoded, (std::u32string{U'a', 0x0628, 0x200C, 0x1F529}));
    EXPECT_EQ(unicode::Encode(decoded), text);
}

TEST(Unicode, MalformedBytesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"a\xFF"
         "b",
         U"a\uFFFDb"},                            // a byte that starts nothing
        {"\xD8", U"\uFFFD"},                      // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xD8"
         "a",
         U"\uFFFDa"},  // a missing continuation
    };
    for (const Case& c : cases)
        EXPECT_EQ(unicode::Decode(c.bytes), c.expected);
}

TEST(Unicode, PersianDigitsReplaceWesternOnes) {
    std::u32string text = U"x09:5";
    unicode::ToPersianDigits(text);
    EXPECT_EQ(text, (std::u32string{U'x', 0x06F0, 0x06F9, U':', 0x06F5}));
}

TEST(Unicode, ClockReadingsAreReversedGroupByGroup) {
    struct Case {
        std::u32string built, shown;
    };
    const Case cases[] = {
        {U"17:01", U"01:17"},                  // 77 s, seconds first
        {U"07:5", U"5:07"},                    // 5 h 7 min, minutes first
        {U"30:07:5", U"5:07:30"},              // three groups
        {U"در 17:01 دیگر", U"در 01:17 دیگر"},  // inside a sentence
        {U"2/10 12: :3 1:", U"2/10 12: :3 1:"},  // no colon between two groups: as it is
    };
    for (const Case& c : cases) {
        std::u32string text = c.built;
        unicode::ReverseClockGroups(text);
        EXPECT_EQ(text, c.shown);
    }
}

}  // namespace
}  // namespace lumi
