#include "game/events/managers/EventManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/text/Format.h"
#include "game/board/time/TimeManager.h"

namespace Lumivale::Events {

EventManager* EventManager::Instance() {
    if (EventManager* live = Singleton::Instance())
        return live;
    lumi::Scene* scene = lumi::Scene::Current();
    if (!scene)
        return nullptr;
    return scene->CreateObject("EventManager")->AddComponent<EventManager>();
}

void EventManager::Initialize() {
    if (isInitialized)
        return;
    lumi::Log::Info("[EventManager] Initializing...");
    timeManager = TimeManager::Instance();
    isInitialized = true;
    lumi::Log::Info(lumi::Format("[EventManager] ✅ Initialized with {0} events", activeControllers.size()));
}

}  // namespace Lumivale::Events
