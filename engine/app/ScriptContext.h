#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/app/ScriptHost.h"
#include "engine/app/ScriptLine.h"
#include "engine/core/Math.h"

namespace lumi {

class Scene;
class ScriptPlayer;

// A step's way to act on the running script: input now or in later frames, waits that hold the
// next line back, and the host's services. Frame offsets count from the current frame (0: now,
// before this frame's step; 1: before the next frame's step).
class ScriptContext {
public:
    ScriptContext(ScriptPlayer& player, Scene& scene, ScriptHost& host, const ScriptLine& line)
        : player_(player), scene_(scene), host_(host), line_(line) {}

    Scene& GetScene() const { return scene_; }
    ScriptHost& Host() const { return host_; }
    const ScriptLine& Line() const { return line_; }

    // Runs an action before the step of a later frame (0: at once).
    void At(int frameOffset, std::function<void(Scene&)> action);
    // Pointer input at a screen point (origin bottom left, y up), through the event system.
    void PointerDown(Vec2 point, int frameOffset = 0);
    void PointerMove(Vec2 point, int frameOffset = 0);
    void PointerUp(Vec2 point, int frameOffset = 0);

    // The next line runs this many frames later (1: in the next frame) ...
    void WaitFrames(int64_t frames);
    // ... or once this much script time has passed (the frames' deltas added up).
    void WaitSeconds(double seconds);

    // Logs an error about this line ("Script line 7: ...").
    void Error(const std::string& message) const;

private:
    ScriptPlayer& player_;
    Scene& scene_;
    ScriptHost& host_;
    const ScriptLine& line_;
};

}  // namespace lumi
