// Component's routine calls, on top of the scene's RoutineScheduler.
#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/routine/RoutineScheduler.h"

namespace lumi {

// The routine has already run up to its first wait when the handle comes back.
RoutineHandle Component::StartRoutine(Routine routine) {
    return GetScene().System<RoutineScheduler>().Start(*this, std::move(routine));
}

// The handle alone picks the routine, whichever component started it.
void Component::StopRoutine(RoutineHandle handle) {
    GetScene().System<RoutineScheduler>().Stop(handle);
}

void Component::StopAllRoutines() {
    GetScene().System<RoutineScheduler>().StopAll(*this);
}

bool IsRunning(RoutineHandle handle) {
    Scene* scene = Scene::Current();
    // An empty handle or no current scene gives false before a scheduler is looked up.
    return scene && handle && scene->System<RoutineScheduler>().IsRunning(handle);
}

}  // namespace lumi
