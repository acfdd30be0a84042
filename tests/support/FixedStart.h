#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace lumi::test {

// The wall clock and seed every run of the real executable in the tests starts on, unless its
// arguments name their own: a run on the real clock could cross midnight or a week's or a
// season's end, and its draws would change from run to run. Saturday morning, the first day of
// March's season.
inline constexpr const char* kStartNow = "2025-03-01T10:00:00";
inline constexpr const char* kStartSeed = "3";

// The command line's arguments, with `--now` and `--seed` added where they name none.
inline std::vector<std::string> WithFixedStart(std::vector<std::string> arguments) {
    const auto names = [&arguments](const char* flag) {
        return std::find(arguments.begin(), arguments.end(), flag) != arguments.end();
    };
    if (!names("--now"))
        arguments.insert(arguments.end(), {"--now", kStartNow});
    if (!names("--seed"))
        arguments.insert(arguments.end(), {"--seed", kStartSeed});
    return arguments;
}

// The same for a command line written out, as a shell reads it.
inline std::string WithFixedStart(std::string arguments) {
    if (arguments.find("--now ") == std::string::npos)
        arguments += std::string(" --now ") + kStartNow;
    if (arguments.find("--seed ") == std::string::npos)
        arguments += std::string(" --seed ") + kStartSeed;
    return arguments;
}

}  // namespace lumi::test
