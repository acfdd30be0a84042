/*
 * Lays out a subtree in one go: gathers its live controllers into a flat list, runs them all for
 * width, then all for height, and records the state they end in. The list order carries the
 * parent-first rule, so both passes simply walk it.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"

namespace lumi {
namespace {

// Live controllers of the subtree, parents first, self controllers first on each object.
void Collect(const Object& object, std::vector<LayoutController*>& out) {
    if (!object.ActiveInHierarchy())
        return;
    std::vector<LayoutController*> own;
    for (LayoutController* c : object.GetComponents<LayoutController>()) {
        if (c->IsActiveAndEnabled())
            own.push_back(c);
    }
    // Stable, so controllers of the same kind keep their component order.
    std::stable_partition(own.begin(), own.end(), [](LayoutController* c) { return c->IsSelfController(); });
    out.insert(out.end(), own.begin(), own.end());
    for (int i = 0; i < object.ChildCount(); ++i)
        Collect(*object.Child(i), out);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<LayoutController*> controllers;
    Collect(root.GetObject(), controllers);
    for (int axis = 0; axis < 2; ++axis) {
        for (LayoutController* c : controllers)
            c->SetLayout(axis);
    }
    for (LayoutController* c : controllers) {
        // Taken after both passes, so sizes the layout itself has just set do not count as a
        // change in the next RebuildDirty.
        c->lastInputs_ = c->Inputs();
        c->dirty_ = false;
    }
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    for (LayoutController* c : rect.GetObject().GetComponents<LayoutController>())
        c->SetDirty();
}

}  // namespace lumi
