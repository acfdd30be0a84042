/*
 * Finds a canvas's place among nested canvases by walking up the parents, and stretches one
 * without a parent.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace lumi {

bool Canvas::IsRootCanvas() const {
    Object* parent = GetObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Goes on to the top rather than stopping at the first hit, so the outermost canvas wins.
    for (Object* o = GetObject().Parent(); o; o = o->Parent()) {
        if (Canvas* canvas = o->GetComponent<Canvas>())
            root = canvas;
    }
    return root;
}

void Canvas::Awake() {
    if (!GetObject().Parent())
        Rect().Stretch();
}

}  // namespace lumi
