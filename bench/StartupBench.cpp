// The game's start in a window, each run a fresh process with a new player's data folder on the
// tests' fixed clock and seed (so that every run starts the same events and draws), timed by the
// game's own log lines (process time): the window opening, the first frame on screen and the
// start-up sequence's end (GameInitializationComplete). Reported: start to complete (the
// iteration time) and the first frame's delay after the window. Targets: start to complete under
// 1.47 s (its waits take 1.40 s), the first frame within 50 ms of the window.
// Without a display the window opens on SDL's dummy video driver, and the label says so.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "engine/data/FileIO.h"
#include "tests/support/FixedStart.h"
#include "tests/support/TempDataFolder.h"

namespace {

// Two seconds of frames: start-up is over well before.
constexpr int kFrames = 120;

std::optional<double> Milliseconds(const std::string& log, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(log, match, std::regex(pattern)))
        return std::nullopt;
    return std::stod(match[1].str());
}

void StartToInitializationComplete(benchmark::State& state) {
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!display)
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    double firstFrameAfterWindow = 0, windowOpen = 0;
    for (auto _ : state) {
        lumi::test::TempDirectory data;
        const std::filesystem::path log = data.Path() / "log.txt";
        const std::string command = std::string(LUMIVALE_EXECUTABLE) + " --data-dir " + data.Path().string() +
                                    lumi::test::WithFixedStart(" --frames " + std::to_string(kFrames)) +
                                    " --log " + log.string() + " > /dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the game did not run");
            return;
        }
        const std::string text = lumi::FileIO::Read(log).value_or("");
        const auto window = Milliseconds(text, R"(Window open .* (\d+) ms after the start)");
        const auto first = Milliseconds(text, R"(First frame on screen \d+ ms after the start, (\d+) ms after the window)");
        const auto complete = Milliseconds(text, R"(Start-up complete (\d+) ms after the start)");
        if (!window || !first || !complete) {
            state.SkipWithError("the log lacks the start-up timings");
            return;
        }
        windowOpen += *window;
        firstFrameAfterWindow += *first;
        state.SetIterationTime(*complete / 1000);
    }
    state.counters["window_open_ms"] = benchmark::Counter(windowOpen, benchmark::Counter::kAvgIterations);
    state.counters["first_frame_after_window_ms"] =
        benchmark::Counter(firstFrameAfterWindow, benchmark::Counter::kAvgIterations);
    state.SetLabel(std::string(display ? "in a window" : "no display: SDL's dummy video driver") +
                   "; targets: complete < 1470 ms, first frame < 50 ms after the window");
}
BENCHMARK(StartToInitializationComplete)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
