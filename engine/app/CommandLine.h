#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/app/LaunchOptions.h"

namespace lumi {

// The flags of the `lumivale` executable. Values follow their flag ("--frames 60") or are joined
// to it ("--frames=60"). Anything unknown, a missing value or a malformed number is an error.
class CommandLine {
public:
    struct Result {
        std::optional<LaunchOptions> options;  // none on an error
        std::string error;
    };

    // The arguments after the program's name.
    static Result Parse(std::span<const std::string> arguments);
    static Result Parse(int argc, const char* const* argv);
    // The flags and what they do, for --help and after an error.
    static const char* Usage();
};

}  // namespace lumi
