#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

class TimeManager;

namespace Lumivale::Events {

class IEventController;

// The owner of the live events at run time. Instance() makes a persistent "EventManager" object
// when the scene has none, so callers always get one. The start-up sequence calls Initialize
// once, after the time service has started and the save has been read.
class EventManager : public lumi::Singleton<EventManager> {
public:
    static EventManager* Instance();

    // Builds the event system once; later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return isInitialized; }

protected:
    void Awake() override { ClaimInstance(); }

private:
    lumi::Ref<TimeManager> timeManager;
    // One controller per event, by event id, in the order of every update pass.
    std::vector<std::pair<std::string, std::shared_ptr<IEventController>>> activeControllers;
    bool isInitialized = false;
};

}  // namespace Lumivale::Events
