// The `lumivale` executable: reads the command line, sets up the process and runs the game's
// first scene in the application shell (see CommandLine::Usage for the flags).
#include <iostream>
#include <memory>
#include <optional>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/GameHook.h"
#include "engine/app/Screen.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Scene.h"

namespace {

constexpr int kBadCommandLine = 2;

std::unique_ptr<lumi::AudioBackend> MakeAudioBackend(const lumi::LaunchOptions& options) {
    if (options.headless)
        return std::make_unique<lumi::NullAudioBackend>();
    return std::make_unique<lumi::SdlAudioBackend>();
}

// The scene lives only as long as the run, so its components are gone before the sound is.
int RunGame(lumi::Application& app, lumi::ScriptPlayer* script) {
    lumi::Scene scene;
    scene.SetScreenSize(lumi::Screen::Size());
    lumi::BuildGameScene(scene);
    return app.Run(scene, script);
}

}  // namespace

int main(int argc, char** argv) {
    const lumi::CommandLine::Result parsed = lumi::CommandLine::Parse(argc, argv);
    if (!parsed.options) {
        std::cerr << "lumivale: " << parsed.error << "\n\n" << lumi::CommandLine::Usage();
        return kBadCommandLine;
    }
    const lumi::LaunchOptions& options = *parsed.options;
    if (options.help) {
        std::cout << lumi::CommandLine::Usage();
        return 0;
    }
    if (!lumi::ApplyLaunchOptions(options))
        return kBadCommandLine;
    std::optional<lumi::ScriptPlayer> script;
    if (!options.script.empty()) {
        script = lumi::ScriptPlayer::Load(options.script);
        if (!script)
            return kBadCommandLine;
    }

    // Whatever may refuse the start has had its say: the game begins to load.
    lumi::PrepareGame();
    lumi::Application app(options);
    if (!app.IsReady())
        return 1;
    lumi::Audio::Init(MakeAudioBackend(options));
    const int code = RunGame(app, script ? &*script : nullptr);
    lumi::Audio::Shutdown();
    return code;
}
