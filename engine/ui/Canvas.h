#pragma once

#include "engine/core/Component.h"

namespace lumi {

// The root of a tree of graphics drawn over the screen (an overlay: world == screen pixels).
// Canvases draw and take hits in sorting order, lowest first, then in tree order. A canvas
// inside another canvas belongs to the outer one unless it overrides sorting.
class Canvas : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override) { overrideSorting_ = override; }

    // True when no canvas lies above this one.
    bool IsRootCanvas() const;
    // The outermost canvas at or above this one.
    Canvas* RootCanvas();
    // Whether this canvas starts a draw layer of its own (a root canvas, or one that overrides sorting).
    bool IsSortingCanvas() const { return overrideSorting_ || IsRootCanvas(); }

protected:
    // A canvas at the scene root covers the whole screen.
    void Awake() override;

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace lumi
