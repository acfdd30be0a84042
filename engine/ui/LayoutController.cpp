/*
 * Keeps a controller registered with its scene's LayoutSystem while enabled.
 */
#include "engine/ui/LayoutController.h"

#include "engine/core/Scene.h"
#include "engine/ui/LayoutSystem.h"

namespace lumi {

void LayoutController::OnEnable() {
    // Re-enabling forces a rebuild even if the inputs are unchanged.
    dirty_ = true;
    GetScene().System<LayoutSystem>().Register(*this);
}

void LayoutController::OnDisable() {
    GetScene().System<LayoutSystem>().Unregister(*this);
}

}  // namespace lumi
