/*
 * Creates tweens and registers them with the current scene's TweenRunner, and forwards requests to
 * stop or query them. Creation goes through RunnerForNew, which logs when there is no scene;
 * stopping and querying use CurrentRunner and stay silent.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenSequence.h"

namespace lumi {
namespace {

// Looked up on every call and never stored, so a change of scene takes effect at once.
TweenRunner* CurrentRunner() {
    Scene* scene = Scene::Current();
    return scene ? &scene->System<TweenRunner>() : nullptr;
}

// The runner to take a new tween, or nullptr with an error logged.
TweenRunner* RunnerForNew() {
    TweenRunner* runner = CurrentRunner();
    if (!runner)
        Log::Error("No current scene; the tween is not made");
    return runner;
}

}  // namespace

TweenHandle Tween::Path(std::function<void(Vec2)> setter, const std::array<Vec2, 4>& points, float duration) {
    // Checked up front because PathTween calls the setter unchecked, and calling an empty
    // std::function throws.
    if (!setter)
        return Refuse("Tween::Path needs a setter");
    return Add(std::make_shared<PathTween>(BezierPath::FromPathPoints(points), std::move(setter), duration));
}

SequenceHandle Tween::Sequence() {
    TweenRunner* runner = RunnerForNew();
    if (!runner)
        return {};
    auto sequence = std::make_shared<TweenSequence>();
    runner->Add(sequence);
    return SequenceHandle(sequence);
}

void Tween::Kill(int id) {
    if (TweenRunner* runner = CurrentRunner())
        runner->Kill(id);
}

void Tween::KillAll(const Object* target) {
    TweenRunner* runner = CurrentRunner();
    // A null target stops nothing; it does not mean tweens without a target.
    if (runner && target)
        runner->KillAll(*target);
}

bool Tween::IsActive(int id) {
    TweenRunner* runner = CurrentRunner();
    // Without a current scene no id counts as active.
    return runner && runner->IsActive(id);
}

TweenHandle Tween::Add(const std::shared_ptr<TweenNode>& tween) {
    TweenRunner* runner = RunnerForNew();
    if (!runner)
        return {};
    runner->Add(tween);
    return TweenHandle(tween);
}

TweenHandle Tween::Refuse(const char* why) {
    Log::Warning(std::string(why) + "; the tween is not made");
    return {};
}

}  // namespace lumi
