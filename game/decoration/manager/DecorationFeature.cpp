#include "game/decoration/manager/DecorationFeature.h"

#include "game/decoration/manager/DecorationManager.h"
#include "game/scene/SceneServices.h"

void DecorationFeature::Register() {
    SceneServices::Add<DecorationManager>("DecorationManager");
}
