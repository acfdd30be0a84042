/*
 * Turns lists of argument strings into launch options, or into an error text, and checks both
 * outcomes. Each outcome has a table of rows and one test body that is run for every row: accepted
 * rows compare the options as a whole, rejected ones look for a fragment of the message. To cover
 * another argument, add a row to the table it belongs to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

namespace lumi {
namespace {

struct ParseCase {
    // Ends up in the name of the generated test, so it must be unique in its table and made of
    // letters and digits, without spaces or dashes.
    const char* name;
    std::vector<std::string> arguments;
    LaunchOptions expected;
};

// Changes a default set of options, so a row names just the fields that differ. The parameter is a
// plain function pointer: a lambda passed here cannot capture anything.
LaunchOptions With(void (*change)(LaunchOptions&)) {
    LaunchOptions options;
    change(options);
    return options;
}

class CommandLineParses : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParses, IntoTheOptions) {
    const CommandLine::Result result = CommandLine::Parse(GetParam().arguments);
    // Must be an ASSERT: without options there is nothing to dereference on the next line.
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(*result.options, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParses,
    ::testing::Values(
        ParseCase{"Nothing", {}, LaunchOptions{}},
        ParseCase{"HeadlessRun",
                  {"--headless", "--frames", "60", "--screenshot", "out.png", "--data-dir", "/tmp/d"},
                  With([](LaunchOptions& o) {
                      o.headless = true;
                      o.frames = 60;
                      o.screenshot = "out.png";
                      o.dataDir = "/tmp/d";
                  })},
        ParseCase{"JoinedValues",
                  {"--frames=5", "--seed=18446744073709551615", "--now=2025-03-01T14:05:09"},
                  With([](LaunchOptions& o) {
                      // The joined form, `--frames=5`, has to give the same as the two separate
                      // arguments in the row above.
                      o.frames = 5;
                      // The largest unsigned 64-bit number, 2^64 - 1; reading the seed through a
                      // signed type would lose it.
                      o.seed = 18446744073709551615ull;
                      o.now = "2025-03-01T14:05:09";
                  })},
        ParseCase{
            "ScriptLogDev", {"--script", "a b.txt", "--log", "run.log", "--dev"}, With([](LaunchOptions& o) {
                // The space stays inside the value, as arguments arrive already split and are not
                // split again.
                o.script = "a b.txt";
                o.logFile = "run.log";
                o.dev = true;
            })},
        ParseCase{"ZeroFrames", {"--frames", "0"}, With([](LaunchOptions& o) { o.frames = 0; })},
        ParseCase{"Help", {"-h"}, With([](LaunchOptions& o) { o.help = true; })}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;  // a part of the error
};

class CommandLineRejects : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CommandLineRejects, WithAClearError) {
    const CommandLine::Result result = CommandLine::Parse(GetParam().arguments);
    EXPECT_FALSE(result.options);
    EXPECT_NE(result.error.find(GetParam().message), std::string::npos) << result.error;
}

// A `--frames` with nothing after it and a `--data-dir=` with nothing behind the sign both count
// as a missing value. `12x` must be refused whole, not read as 12 up to the letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRejects,
    ::testing::Values(ErrorCase{"UnknownFlag", {"--fullscreen"}, "unknown option \"--fullscreen\""},
                      ErrorCase{"StrayWord", {"--headless", "extra"}, "unknown option \"extra\""},
                      ErrorCase{"MissingValue", {"--frames"}, "--frames needs a value"},
                      ErrorCase{"EmptyValue", {"--data-dir="}, "--data-dir needs a value"},
                      ErrorCase{"NegativeFrames", {"--frames", "-3"}, "whole number of frames"},
                      ErrorCase{"WordForFrames", {"--frames", "ten"}, "not \"ten\""},
                      ErrorCase{"BadSeed", {"--seed", "12x"}, "--seed wants a whole number"},
                      ErrorCase{"ValueOnAFlag", {"--headless=yes"}, "--headless takes no value"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumi
