#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace lumi {

class Object;
class RectTransform;

// What a layout's result depends on, to tell whether it must run again: the objects it lays out
// and the sizes it reads.
struct LayoutInputs {
    std::vector<const Object*> objects;
    std::vector<float> values;
    bool operator==(const LayoutInputs&) const = default;
};

// A component that sets rectangles: layout groups place and size their children, size fitters
// size their own object. Live controllers are rebuilt once a frame when marked dirty or when
// their inputs changed (children added, removed, reordered, shown or hidden, sizes changed),
// and at once through LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutController : public Component {
public:
    // Asks for a rebuild in this frame's layout pass.
    void SetDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }

    // Sets the rectangles along one axis (0 width, 1 height). Width goes first for the whole
    // tree, then height, so heights may depend on widths.
    virtual void SetLayout(int axis) = 0;
    // Self controllers (size fitters) size their own object before the groups on the same
    // object lay out its children.
    virtual bool IsSelfController() const { return false; }
    // Whether the controller sets the size of its own object's children (the parent of a
    // changed child must then be rebuilt with it).
    virtual bool ControlsChildren() const { return !IsSelfController(); }
    virtual LayoutInputs Inputs() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutRebuilder;
    friend class LayoutSystem;
    bool dirty_ = true;
    LayoutInputs lastInputs_;
};

}  // namespace lumi
