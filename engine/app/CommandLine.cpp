/*
 * Turns argument strings into LaunchOptions by looking each flag up in a constant table and
 * running its handler. Parse settles the name and the value, the handler gives them their meaning,
 * and the first error ends the parse without any options. The usage text is written by hand apart
 * from the table, so a new flag has to be added to both to be accepted and shown.
 */
#include "engine/app/CommandLine.h"

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/ParseNumber.h"

namespace lumi {
namespace {

// A flag: whether it takes a value, and how it lands in the options (an error message, or "").
struct Flag {
    std::string_view name;
    bool takesValue;
    // A plain function pointer, which the handlers can be because they capture nothing; this keeps
    // the table constexpr. Flags without a value are called with an empty one.
    std::string (*apply)(LaunchOptions& options, std::string_view value);
};

// The count must match the entries. Too small does not compile; too large adds blank entries,
// whose empty name would match an empty argument and whose apply is null.
constexpr std::array<Flag, 11> kFlags{{
    {"--data-dir", true,
     [](LaunchOptions& o, std::string_view v) {
         o.dataDir = v;
         return std::string();
     }},
    {"--headless", false,
     [](LaunchOptions& o, std::string_view) {
         o.headless = true;
         return std::string();
     }},
    {"--frames", true,
     [](LaunchOptions& o, std::string_view v) {
         const std::optional<int> frames = ParseNumber<int>(v);
         // Negative counts are refused because Application::KeepRunning reads them as no limit. 0
         // is accepted and plays no frame.
         if (!frames || *frames < 0)
             return "--frames wants a whole number of frames, not \"" + std::string(v) + "\"";
         o.frames = *frames;
         return std::string();
     }},
    {"--screenshot", true,
     [](LaunchOptions& o, std::string_view v) {
         o.screenshot = v;
         return std::string();
     }},
    {"--script", true,
     [](LaunchOptions& o, std::string_view v) {
         o.script = v;
         return std::string();
     }},
    {"--now", true,
     [](LaunchOptions& o, std::string_view v) {
         // Kept as text: a malformed time is not reported by Parse.
         o.now = v;
         return std::string();
     }},
    {"--seed", true,
     [](LaunchOptions& o, std::string_view v) {
         o.seed = ParseNumber<uint64_t>(v);
         return o.seed ? std::string() : "--seed wants a whole number, not \"" + std::string(v) + "\"";
     }},
    {"--log", true,
     [](LaunchOptions& o, std::string_view v) {
         o.logFile = v;
         return std::string();
     }},
    {"--dev", false,
     [](LaunchOptions& o, std::string_view) {
         o.dev = true;
         return std::string();
     }},
    {"--help", false,
     [](LaunchOptions& o, std::string_view) {
         o.help = true;
         return std::string();
     }},
    {"-h", false,
     [](LaunchOptions& o, std::string_view) {
         o.help = true;
         return std::string();
     }},
}};

const Flag* FindFlag(std::string_view name) {
    for (const Flag& flag : kFlags) {
        if (flag.name == name)
            return &flag;
    }
    return nullptr;
}

CommandLine::Result Failure(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

CommandLine::Result CommandLine::Parse(std::span<const std::string> arguments) {
    LaunchOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Only arguments starting with two dashes are split. "--frames=60" has its sign at index
        // 8, giving the name "--frames" and the value "60"; "-h=1" is looked up whole and is
        // unknown. Without a sign, npos makes the name the entire argument.
        const size_t equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
        const std::string_view name = argument.substr(0, equals);
        const Flag* flag = FindFlag(name);
        if (!flag)
            return Failure("unknown option \"" + std::string(argument) + "\"");
        std::string_view value;
        if (equals != std::string_view::npos) {
            if (!flag->takesValue)
                return Failure(std::string(name) + " takes no value");
            // Splits at the first sign only, so "--log=a=b" passes on "a=b".
            value = argument.substr(equals + 1);
        } else if (flag->takesValue) {
            if (i + 1 >= arguments.size())
                return Failure(std::string(name) + " needs a value");
            // Takes the next argument whatever it looks like, and the increment keeps it from
            // being parsed as a flag: "--log --dev" logs to a file named "--dev" and leaves
            // developer mode off.
            value = arguments[++i];
        }
        // Catches "--frames=" as well as an empty string given as a separate argument.
        if (flag->takesValue && value.empty())
            return Failure(std::string(name) + " needs a value");
        // Handlers overwrite what is there, so when a flag is repeated the last value counts.
        if (std::string error = flag->apply(options, value); !error.empty())
            return Failure(std::move(error));
    }
    return {options, ""};
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    // Starts at 1 to skip the program's name. With nothing after it the list is empty and the
    // result is the default options.
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return Parse(arguments);
}

const char* CommandLine::Usage() {
    // A string literal lives as long as the program, so the caller has nothing to free.
    return "Usage: lumivale [options]\n"
           "  --data-dir DIR       where saves and settings live (also LUMIVALE_DATA_DIR)\n"
           "  --headless           no window and no sound; fixed 1/60 s frames as fast as possible\n"
           "  --frames N           stop after N frames\n"
           "  --screenshot FILE    write a PNG of the last frame at the end\n"
           "  --script FILE        play input steps from a file\n"
           "  --now TIME           start the wall clock at a local time, e.g. 2025-03-01T14:05:09\n"
           "  --seed N             seed the random generator\n"
           "  --log FILE           also write the log to a file\n"
           "  --dev                turn on developer aids\n"
           "  --help               show this text\n";
}

}  // namespace lumi
