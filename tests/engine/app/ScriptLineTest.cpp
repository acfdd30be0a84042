/*
 * Feeds short scripts to ParseScript and checks the ScriptLine records it returns, each with its
 * line number, command, split arguments and the rest of the line as one string. Number and Integer
 * convert an argument by index when asked, and give an empty result for one that is missing or
 * unusable.
 */
#include <gtest/gtest.h>

#include "engine/app/ScriptLine.h"

namespace lumi {
namespace {

TEST(ScriptLineTest, ParsesStepsSkippingBlankLinesAndComments) {
    const std::vector<ScriptLine> lines = ParseScript(
        "# a session\n"
        "\n"
        "tap 360 640   # the home button\n"
        "  drag 1 2.5 3 -4\r\n"
        "tap-object MainWindow/Play Button\n"
        "screenshot shots/#1.png\n");
    ASSERT_EQ(lines.size(), 4u);
    // Skipped lines still count, so the first step is number 3.
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].command, "tap");
    EXPECT_EQ(lines[0].args, (std::vector<std::string>{"360", "640"}));
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[1].Number(1), 2.5);
    EXPECT_EQ(lines[1].Number(3), -4);
    EXPECT_EQ(lines[2].rest, "MainWindow/Play Button");
    EXPECT_EQ(lines[3].rest, "shots/#1.png");  // "#" inside a word is not a comment
}

TEST(ScriptLineTest, NumbersAreNoneWhenMissingOrMalformed) {
    const ScriptLine line = ParseScript("wait 1.5s 2 3.0").front();
    EXPECT_FALSE(line.Number(0));
    EXPECT_EQ(line.Integer(1), 2);
    EXPECT_FALSE(line.Integer(2));
    // The arguments are "1.5s", "2" and "3.0", so index 3 is past the end.
    EXPECT_FALSE(line.Number(3));
}

// Numbers no step can use are no numbers: not finite, beyond any screen or clock, beyond int.
TEST(ScriptLineTest, NumbersOutOfRangeAreNone) {
    const ScriptLine line =
        ParseScript("x nan inf -infinity 1e300 -1000000001 1e9 4294967301 -2147483649 2147483647").front();
    for (size_t i = 0; i < 5; ++i)
        EXPECT_FALSE(line.Number(i)) << line.args[i];
    EXPECT_EQ(line.Number(5), 1e9);
    // 4294967301 is 2^32 + 5, which would pass as 5 if it were cut to 32 bits.
    EXPECT_FALSE(line.Integer(6));
    EXPECT_FALSE(line.Integer(7));
    EXPECT_EQ(line.Integer(8), 2147483647);
}

TEST(ScriptLineTest, EmptyTextHasNoSteps) {
    EXPECT_TRUE(ParseScript("").empty());
    EXPECT_TRUE(ParseScript("   \n# nothing\n\n").empty());
}

}  // namespace
}  // namespace lumi
