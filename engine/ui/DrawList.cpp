/*
 * Walks the object tree depth first and gathers one entry per live graphic, grouped by canvas,
 * then sorts the groups and joins them into one list. State passed by value carries group, shade
 * and clip down to descendants without leaking to siblings, while the layers are shared by the
 * whole walk. A canvas that gets its own layer still keeps the group, shade and clip of its
 * ancestors.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace lumi {
namespace {

struct Layer {
    Canvas* canvas;
    std::vector<DrawEntry> entries;
};

// What flows down the tree while it is walked.
struct Inherited {
    // An index, not a pointer, because adding a layer can reallocate the vector and move the
    // others.
    int layer = -1;  // index into the layers, -1 outside any canvas
    GroupState group;
    float shade = 1;
    bool clipped = false;
    Rect clip;
};

template <class T>
T* FirstLive(const Object& object) {
    for (T* t : object.GetComponents<T>()) {
        if (t->IsActiveAndEnabled())
            return t;
    }
    return nullptr;
}

void Visit(const Object& object, Inherited state, std::vector<Layer>& layers) {
    if (!object.ActiveSelf() || object.IsDestroyed())
        return;
    state.group = CanvasGroup::ApplyObject(object, state.group);
    // Runs before the graphics are gathered, so the button's own are darkened too; disabled
    // buttons inside each other multiply their factors.
    if (const Button* button = FirstLive<Button>(object); button && !button->Interactable())
        state.shade *= Button::kDisabledShade;
    // A nested canvas without its own sorting adds to the layer it is in, so its graphics stay in
    // tree order with the outer ones.
    if (Canvas* canvas = FirstLive<Canvas>(object);
        canvas && (state.layer < 0 || canvas->OverrideSorting())) {
        layers.push_back({canvas, {}});
        state.layer = static_cast<int>(layers.size()) - 1;
    }
    if (state.layer >= 0) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled())
                continue;
            layers[state.layer].entries.push_back(
                {graphic, layers[state.layer].canvas, state.group, state.shade, state.clipped, state.clip});
        }
    }
    // A mask clips what lies below it, not its own graphics (they fill its rectangle anyway).
    if (FirstLive<RectMask>(object)) {
        Rect bounds = object.Rect().WorldRect();
        state.clip = state.clipped ? Rect::Intersect(state.clip, bounds) : bounds;
        state.clipped = true;
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        Visit(*object.Child(i), state, layers);
}

}  // namespace

std::vector<DrawEntry> DrawList::Collect(const Scene& scene) {
    std::vector<Layer> layers;
    for (int i = 0; i < scene.RootCount(); ++i)
        Visit(*scene.Root(i), {}, layers);
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.canvas->SortingOrder() < b.canvas->SortingOrder();
    });
    std::vector<DrawEntry> list;
    for (Layer& layer : layers)
        list.insert(list.end(), layer.entries.begin(), layer.entries.end());
    return list;
}

}  // namespace lumi
