/*
 * Keeps a component's live state in step with its enabled flag, lifetime and hierarchy, firing
 * callbacks only when that state flips.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace lumi {

RectTransform& Component::Rect() const {
    return object_->Rect();
}

Scene& Component::GetScene() const {
    return object_->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    RefreshLive();
}

void Component::RefreshLive() {
    bool shouldBeLive = enabled_ && IsAlive() && object_->ActiveInHierarchy();
    if (shouldBeLive == live_)
        return;
    // Stored before the callbacks, so a SetEnabled call made inside one compares against the new
    // state.
    live_ = shouldBeLive;
    if (live_) {
        OnEnable();
    } else {
        object_->GetScene().NotifyStopped(*this);
        OnDisable();
    }
}

}  // namespace lumi
