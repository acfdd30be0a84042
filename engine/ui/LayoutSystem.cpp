/*
 * Finds the controllers that need layout and rebuilds each affected tree once. RebuildDirty first
 * maps every stale controller to its layout root, then drops duplicate and nested roots, and only
 * then hands the rest to LayoutRebuilder, which clears the dirty flags.
 */
#include "engine/ui/LayoutSystem.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace lumi {
namespace {

bool LaysOutChildren(const Object& object) {
    for (LayoutController* c : object.GetComponents<LayoutController>()) {
        if (c->IsActiveAndEnabled() && c->ControlsChildren())
            return true;
    }
    return false;
}

// Climbs while the parent lays out its children, since a changed child can alter its parent's
// sizes in turn. An object whose parent has no such controller is its own root.
Object* LayoutRoot(Object& object) {
    Object* root = &object;
    while (root->Parent() && LaysOutChildren(*root->Parent()))
        root = root->Parent();
    return root;
}

}  // namespace

void LayoutSystem::Register(LayoutController& controller) {
    if (std::find(controllers_.begin(), controllers_.end(), &controller) == controllers_.end()) {
        controllers_.emplace_back(&controller);
    }
}

void LayoutSystem::Unregister(LayoutController& controller) {
    // Also sweeps out references whose controller is gone.
    std::erase_if(controllers_, [&](const Ref<LayoutController>& c) { return !c || c.Get() == &controller; });
}

void LayoutSystem::RebuildDirty() {
    std::vector<Object*> roots;
    for (const Ref<LayoutController>& c : controllers_) {
        if (!c || !c->IsActiveAndEnabled())
            continue;
        // Inputs are compared only for controllers not already dirty, which catches changes nobody
        // reported through SetDirty.
        if (!c->dirty_ && c->Inputs() == c->lastInputs_)
            continue;
        Object* root = LayoutRoot(c->GetObject());
        if (std::find(roots.begin(), roots.end(), root) == roots.end())
            roots.push_back(root);
    }
    // A root inside another is rebuilt with it.
    std::erase_if(roots, [&](Object* r) {
        return std::any_of(roots.begin(), roots.end(),
                           [&](Object* other) { return r->IsDescendantOf(other); });
    });
    for (Object* root : roots)
        LayoutRebuilder::ForceRebuildLayoutImmediate(root->Rect());
}

void LayoutSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::EndOfFrame)
        RebuildDirty();
}

}  // namespace lumi
