/*
 * Adds the time manager to the scene services under its name.
 */
#include "game/board/time/TimeFeature.h"

#include "game/board/time/TimeManager.h"
#include "game/scene/SceneServices.h"

void TimeFeature::Register() {
    SceneServices::Add<TimeManager>("TimeManager");
}
