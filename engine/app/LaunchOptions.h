#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumi {

// What the command line asked for (see CommandLine for the flags).
struct LaunchOptions {
    std::string dataDir;     // --data-dir; empty: the default (which honours LUMIVALE_DATA_DIR)
    bool headless = false;   // --headless: no display, fixed 1/60 s frames as fast as possible, no sound
    int frames = -1;         // --frames: stop after this many frames; -1: no limit
    std::string screenshot;  // --screenshot: a PNG of the last frame, written at the end
    std::string script;      // --script: input steps to play
    std::string now;         // --now: the wall clock starts at this local time
    std::optional<uint64_t> seed;  // --seed: the shared random generator's seed
    std::string logFile;           // --log: log lines also go to this file
    bool dev = false;              // --dev: developer aids, for the game to read
    bool help = false;             // --help

    bool operator==(const LaunchOptions&) const = default;
};

// Sets up what the options ask for before anything else runs: the log file, the data folder
// (which must be writable; the temporary files of interrupted writes are removed from it), the
// wall clock and the random seed. False, with the reason logged in one line, when a value cannot
// be used.
bool ApplyLaunchOptions(const LaunchOptions& options);

}  // namespace lumi
