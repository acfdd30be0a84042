#include "engine/app/ScriptContext.h"

#include <algorithm>

#include "engine/app/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"

namespace lumi {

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

void ScriptContext::WaitFrames(int64_t frames) {
    player_.resumeFrame_ = std::max(player_.resumeFrame_, player_.frame_ + frames);
}

void ScriptContext::WaitSeconds(double seconds) {
    player_.resumeTime_ = std::max(player_.resumeTime_, player_.elapsed_ + seconds);
}

void ScriptContext::Error(const std::string& message) const {
    Log::Error("Script line " + std::to_string(line_.number) + ": " + message);
}

}  // namespace lumi
