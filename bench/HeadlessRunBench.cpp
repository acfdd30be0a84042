// What one more frame costs a headless run of the whole game: the game's scene as the executable
// builds it, started by a new player until the main window shows the first board, then frames
// played by the application shell (script, step, clock) with nothing asking for a picture.
// Reported per frame. Target: under 0.2 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/GameHook.h"
#include "engine/app/ScriptCommands.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/storage/inventory/InventorySystem.h"
#include "tests/support/TempDataFolder.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int kFrames = 600;

void HeadlessGameFrame(benchmark::State& state) {
    lumi::Log::SetQuiet(true);
    lumi::Audio::Init(std::make_unique<lumi::NullAudioBackend>());
    Stopwatch::time_point from, to;
    lumi::ScriptCommands::Register("bench-start", [&](lumi::ScriptContext&, const lumi::ScriptLine&) {
        from = Stopwatch::now();
        return true;
    });
    lumi::ScriptCommands::Register("bench-stop", [&](lumi::ScriptContext&, const lumi::ScriptLine&) {
        to = Stopwatch::now();
        return true;
    });
    // The start-up takes 1.4 s; the first board has settled well before 4 s.
    const std::string script = "wait 4\nbench-start\nframes " + std::to_string(kFrames) + "\nbench-stop\n";

    for (auto _ : state) {
        lumi::test::TempDataFolder data;
        lumi::Clock::SetFixedUtc(1740826800);
        PlayerProgress::ResetForTests();
        InventorySystem::ResetForTests();
        lumi::LaunchOptions options;
        options.headless = true;
        {
            lumi::Application app(options);
            lumi::Scene scene;
            lumi::BuildGameScene(scene);
            lumi::ScriptPlayer player(lumi::ParseScript(script));
            app.Run(scene, &player);
        }
        lumi::Signals::ClearAll();
        state.SetIterationTime(std::chrono::duration<double>(to - from).count() / kFrames);
    }
    lumi::Audio::Shutdown();
    lumi::Clock::UseSystem();
    state.SetLabel("per frame, target < 0.2 ms");
}
BENCHMARK(HeadlessGameFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
