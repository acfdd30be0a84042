#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumi {

// One step of an input script, as written: "tap 360 640" is the command "tap" with two arguments.
struct ScriptLine {
    int number = 0;  // in the file, from 1
    std::string command;
    std::vector<std::string> args;
    std::string rest;  // everything after the command, trimmed (paths with spaces)
    std::string text;  // the whole line

    // No number a step takes is larger: a billion seconds is some 31 years, a billion pixels
    // far off any screen.
    static constexpr double kMaxNumber = 1e9;

    // An argument read as a number; none when it is missing, not a number, not finite ("nan",
    // "inf") or beyond kMaxNumber either way.
    std::optional<double> Number(size_t index) const;
    // A whole-number argument; none when it is missing, malformed or beyond the range of int.
    std::optional<int> Integer(size_t index) const;
};

// The steps of a script: one a line; blank lines and comments (from a "#" at the start of a word
// to the end of the line) are left out.
std::vector<ScriptLine> ParseScript(std::string_view text);

}  // namespace lumi
