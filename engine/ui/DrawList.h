#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"

namespace lumi {

class Canvas;
class Graphic;
class Scene;

// One graphic to draw, with what its ancestors make of it.
struct DrawEntry {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas whose sorting order places it
    GroupState group;          // canvas groups above it (the graphic's own colour not included)
    float shade = 1;           // its colour is darkened by this factor: it is on a button that cannot be used
    bool clipped = false;      // when set, only the part inside `clip` (world) is drawn and hit
    Rect clip;
};

// The live graphics of a scene in draw order, first drawn first: canvases by sorting order
// (tree order on ties), graphics in tree order within a canvas. Hidden objects, disabled
// graphics and graphics outside any canvas are left out. Pointer hits go through the list
// from its end. Built afresh on each call, so it always reflects the tree as it is. A button that
// is not interactable is drawn darkened, with everything on it (`Button::kDisabledShade`).
class DrawList {
public:
    static std::vector<DrawEntry> Collect(const Scene& scene);
};

}  // namespace lumi
