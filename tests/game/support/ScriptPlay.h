#pragma once

#include <functional>
#include <string>

#include "engine/app/ScriptHost.h"
#include "engine/app/ScriptLine.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/core/Scene.h"

namespace script_test {

// A host for scripts played in tests: pictures, quitting and pausing are not asked of it.
class NoHost : public lumi::ScriptHost {
public:
    void Screenshot(const std::string&) override {}
    void Quit() override {}
    void SetPaused(bool) override {}
};

// Plays a script against the scene, `stepFrame` advancing one frame of `frame` seconds after each
// of the player's ticks; false when it has not finished within `maxFrames`.
inline bool PlayScript(lumi::Scene& scene, const std::string& text, float frame,
                       const std::function<void()>& stepFrame, int maxFrames = 3600) {
    lumi::ScriptPlayer player(lumi::ParseScript(text));
    NoHost host;
    for (int i = 0; i < maxFrames && !player.Finished(); ++i) {
        player.Tick(scene, host, frame);
        stepFrame();
    }
    return player.Finished();
}

}  // namespace script_test
