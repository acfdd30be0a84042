/*
 * Registers the tooltip manager as a scene service named "TooltipManager".
 */
#include "game/screens/tooltips/TooltipsFeature.h"

#include "game/scene/SceneServices.h"
#include "game/screens/tooltips/TooltipManager.h"

void TooltipsFeature::Register() {
    SceneServices::Add<TooltipManager>("TooltipManager");
}
