/*
 * Turns a step's requests into state on the ScriptPlayer: actions keyed by frame number, the frame
 * and time before which no further line runs, and the current driver. An offset of 0 skips the
 * schedule and acts at once.
 */
#include "engine/app/ScriptContext.h"

#include <algorithm>

#include "engine/app/ScriptDriver.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"

namespace lumi {

double ScriptContext::Time() const {
    return player_.elapsed_;
}

void ScriptContext::At(int frameOffset, std::function<void(Scene&)> action) {
    if (frameOffset <= 0) {
        action(scene_);
        return;
    }
    player_.scheduled_.emplace(player_.frame_ + frameOffset, std::move(action));
}

void ScriptContext::PointerDown(Vec2 point, int frameOffset) {
    At(frameOffset, [point](Scene& scene) { scene.System<EventSystem>().PointerDown(point); });
}

void ScriptContext::PointerMove(Vec2 point, int frameOffset) {
    At(frameOffset, [point](Scene& scene) { scene.System<EventSystem>().PointerMove(point); });
}

void ScriptContext::PointerUp(Vec2 point, int frameOffset) {
    At(frameOffset, [point](Scene& scene) { scene.System<EventSystem>().PointerUp(point); });
}

int ScriptContext::Tap(Vec2 point) {
    PointerDown(point);
    PointerUp(point, 1);
    return 2;
}

int ScriptContext::Drag(Vec2 from, Vec2 to, int steps) {
    PointerDown(from);
    // Dragging from x 0 to 100 in 4 steps moves to 25, 50, 75 and 100, so the last move reaches
    // the target before the release.
    for (int i = 1; i <= steps; ++i)
        PointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), i);
    PointerUp(to, steps + 1);
    return steps + 2;
}

void ScriptContext::Drive(std::unique_ptr<ScriptDriver> driver) {
    player_.driver_ = std::move(driver);
    // Kept with the driver so that its later errors name the line that started it.
    player_.driverLine_ = line_;
}

void ScriptContext::WaitFrames(int64_t frames) {
    // The later target wins, so waits of 2 and 5 frames set in one step hold the script for 5, not
    // 7.
    player_.resumeFrame_ = std::max(player_.resumeFrame_, player_.frame_ + frames);
}

void ScriptContext::WaitSeconds(double seconds) {
    player_.resumeTime_ = std::max(player_.resumeTime_, player_.elapsed_ + seconds);
}

void ScriptContext::Error(const std::string& message) const {
    Log::Error("Script line " + std::to_string(line_.number) + ": " + message);
}

}  // namespace lumi
