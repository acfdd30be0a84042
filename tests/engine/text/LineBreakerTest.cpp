/*
 * Checks that BreakLines fills lines greedily up to a maximum width and answers with ranges of
 * character indices, first for one-unit characters and then for uneven advances.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/LineBreaker.h"

namespace lumi {
namespace {

struct BreakCase {
    const char* name;
    std::u32string text;
    float maxWidth;
    // The end of a range is exclusive, and spaces at a break belong to no line: "ab cd" at width 4
    // gives {0, 2} and {3, 5}, without index 2.
    std::vector<LineRange> expected;
};

// Every character is 1 wide, so widths read off the text.
std::vector<float> UnitAdvances(const std::u32string& text) {
    return std::vector<float>(text.size(), 1.f);
}

class LineBreakerTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakerTest, BreaksAsExpected) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(BreakLines(c.text, UnitAdvances(c.text), c.maxWidth), c.expected);
}

// A word wider than the line is not split but gets a line to itself. The lambda turns each name
// into part of the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakerTest,
    ::testing::Values(BreakCase{"Empty", U"", 5, {{0, 0}}}, BreakCase{"FitsOnOneLine", U"ab cd", 5, {{0, 5}}},
                      BreakCase{"BreakDropsTheSpace", U"ab cd", 4, {{0, 2}, {3, 5}}},
                      BreakCase{"SeveralSpacesAtABreak", U"ab   cd", 4, {{0, 2}, {5, 7}}},
                      BreakCase{"GreedyFill", U"a b c d e", 3, {{0, 3}, {4, 7}, {8, 9}}},
                      BreakCase{"LongWordOverflowsAlone", U"a abcdefg b", 3, {{0, 1}, {2, 9}, {10, 11}}},
                      BreakCase{"LeadingSpacesStayWithTheFirstWord", U"  ab cd", 4, {{0, 4}, {5, 7}}},
                      BreakCase{"TrailingSpacesAreDropped", U"ab  ", 10, {{0, 2}}},
                      BreakCase{"ExactWidthFits", U"abc def", 7, {{0, 7}}}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST(LineBreaker, UsesTheAdvancesItIsGiven) {
    // A wide first word pushes the second down although the text is short.
    const std::u32string text = U"ab c";
    // The advances add up to 8, which is over 7; in the next call they add up to exactly 7 and
    // fit.
    EXPECT_EQ(BreakLines(text, {3, 3, 1, 1}, 7), (std::vector<LineRange>{{0, 2}, {3, 4}}));
    EXPECT_EQ(BreakLines(text, {3, 3, 0.5f, 0.5f}, 7), (std::vector<LineRange>{{0, 4}}));
}

}  // namespace
}  // namespace lumi
