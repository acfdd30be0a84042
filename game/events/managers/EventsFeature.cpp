#include "game/events/managers/EventsFeature.h"

#include "game/events/managers/EventManager.h"
#include "game/scene/SceneServices.h"

void EventsFeature::Register() {
    SceneServices::Add<Lumivale::Events::EventManager>("EventManager");
}
