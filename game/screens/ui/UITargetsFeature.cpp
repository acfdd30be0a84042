#include "game/screens/ui/UITargetsFeature.h"

#include "game/scene/SceneServices.h"
#include "game/screens/ui/UITargetRegistry.h"

void UITargetsFeature::Register() {
    SceneServices::Add<UITargetRegistry>("UITargetRegistry");
}
