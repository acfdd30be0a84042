/*
 * Checks text formatting in two layers: FormatArg::ToString turns one value into text by a format
 * string, and Format fills the numbered placeholders of a pattern with such values. Tables cover
 * rounding, padding, grouping and percents. The remaining cases pin down the failure behaviour,
 * where bad input stays readable in the result and a log entry reports it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace lumi {
namespace {

struct FormatCase {
    // Converted from the literal in each row, so the literal's type picks the kind: 42 is a whole
    // number, 42.6 a double.
    FormatArg value;
    const char* format;
    const char* expected;
};

TEST(Format, NumbersByFormatString) {
    // Rounding looks at the stored binary value. 0.125 is an exact midpoint and gives 0.13, 2.675
    // is stored slightly below its midpoint and gives 2.67, 1.05 slightly above and gives 1.1.
    // "F1" keeps the sign of a negative that rounds to zero, "00" drops it.
    const FormatCase cases[] = {
        // Plain text of each kind.
        {"متن", "", "متن"},
        {"text", "F2", "text"},
        {42, "", "42"},
        {int64_t{-9007199254740993}, "", "-9007199254740993"},
        {std::numeric_limits<int64_t>::min(), "", "-9223372036854775808"},
        {42.6, "", "42.6"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {1e15, "", "1E+15"},
        {123456789012345.0, "", "123456789012345"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-2.5, "", "-2.5"},
        {true, "", "True"},
        // Fixed point, midpoints away from zero on the exact value.
        {42.6, "F0", "43"},
        {42.5, "F0", "43"},
        {-42.5, "F0", "-43"},
        {0.125, "F2", "0.13"},
        {2.675, "F2", "2.67"},
        {1.05, "F1", "1.1"},
        {0.45, "F1", "0.5"},
        {99.96, "F1", "100.0"},
        {3.14159, "F4", "3.1416"},
        {3.0, "F", "3.00"},
        {7, "F1", "7.0"},
        {-0.04, "F1", "-0.0"},
        // Whole numbers padded.
        {5, "D2", "05"},
        {-5, "D3", "-005"},
        {123, "D2", "123"},
        {5, "00", "05"},
        {4.6, "00", "05"},
        {-0.4, "00", "00"},
        {125, "00", "125"},
        {3.14159, "0.0#", "3.14"},
        {3.1, "0.0#", "3.1"},
        {1234567, "#,##0", "1,234,567"},
        {0.5, "#.##", ".5"},
        // Thousands and percents.
        {1234567, "N0", "1,234,567"},
        {1234.5, "N1", "1,234.5"},
        {-1234.567, "N", "-1,234.57"},
        {999.5, "N0", "1,000"},
        {0.426, "P0", "43%"},
        {0.125, "P1", "12.5%"},
        {1, "P0", "100%"},
        {0.5, "P", "50.00%"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << "format \"" << c.format << "\"";
    }
}

TEST(Format, FillsPlaceholders) {
    EXPECT_EQ(Format("[LoadingWindow] {0} - {1:F0}%", "بارگذاری", 42.6), "[LoadingWindow] بارگذاری - 43%");
    EXPECT_EQ(Format("{0:00}:{1:00}", 5, 4), "05:04");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    // "{{" gives "{", "{0}" gives 7 and "}}" gives "}"; the second group holds escapes only.
    EXPECT_EQ(Format("{{{0}}} {{}}", 7), "{7} {}");
    // A positive width pads on the left, a negative one on the right. 2.25 becomes "2.3", already
    // three wide, so it gets no padding.
    EXPECT_EQ(Format("[{0,5}|{1,-4}|{2,3:F1}]", "ab", 7, 2.25), "[   ab|7   |2.3]");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
    EXPECT_EQ(Format("{0} x{1}", std::string("screw_1"), int64_t{3}), "screw_1 x3");
}

TEST(Format, BadPlaceholdersAreLoggedAndLeftInPlace) {
    struct Case {
        const char* pattern;
        const char* expected;
        LogLevel level;
    };
    // There is one argument, so index 1 is out of range; the valid {0} beside it is still filled.
    const Case cases[] = {
        {"{1} and {0}", "{1} and a", LogLevel::Error},
        {"{x}", "{x}", LogLevel::Error},
        {"open {0", "open {0", LogLevel::Warning},
        {"close } here {0}", "close } here a", LogLevel::Warning},
    };
    for (const Case& c : cases) {
        // A new capture for each case lets the count start from zero.
        LogCapture log;
        EXPECT_EQ(Format(c.pattern, "a"), c.expected) << c.pattern;
        EXPECT_EQ(log.Count(c.level), 1) << c.pattern;
    }
}

// The warnings are once a process for each format, so a repeated run of the test uses new ones.
TEST(Format, FormatsThatDoNotApplyWarnOnceAndFallBack) {
    static int run = 0;
    const std::string digits = std::to_string(2 + run++);
    LogCapture log;
    EXPECT_EQ(Format("{0:D" + digits + "}", 2.5), "2.5");
    EXPECT_EQ(Format("{0:D" + digits + "}", 3.5), "3.5");
    EXPECT_EQ(Format("{0:Q" + digits + "}", 4), "4");
    // One for the "D" format, which 3.5 does not repeat, and one for the "Q" format.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace lumi
