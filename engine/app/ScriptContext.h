#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/ScriptHost.h"
#include "engine/app/ScriptLine.h"
#include "engine/core/Math.h"

namespace lumi {

class Scene;
class ScriptDriver;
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
    // The script's time now: the lengths of the frames played so far, added up.
    double Time() const;

    // Runs an action before the step of a later frame (0: at once).
    void At(int frameOffset, std::function<void(Scene&)> action);
    // Pointer input at a screen point (origin bottom left, y up), through the event system.
    void PointerDown(Vec2 point, int frameOffset = 0);
    void PointerMove(Vec2 point, int frameOffset = 0);
    void PointerUp(Vec2 point, int frameOffset = 0);
    // Gestures made of those: a press released in the next frame, and a press moved in even
    // steps, one a frame, then released (so the drag threshold is crossed while it is held).
    // Each returns the frames it takes, its release included.
    int Tap(Vec2 point);
    int Drag(Vec2 from, Vec2 to, int steps);

    // The next line runs this many frames later (1: in the next frame) ...
    void WaitFrames(int64_t frames);
    // ... or once this much script time has passed (the frames' deltas added up).
    void WaitSeconds(double seconds);

    // From the next frame on, the driver gets every frame until it is done; the next line waits
    // for it. A driver set while another runs replaces it.
    void Drive(std::unique_ptr<ScriptDriver> driver);

    // Logs an error about this line ("Script line 7: ...").
    void Error(const std::string& message) const;

private:
    ScriptPlayer& player_;
    Scene& scene_;
    ScriptHost& host_;
    const ScriptLine& line_;
};

}  // namespace lumi
