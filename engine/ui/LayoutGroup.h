#pragma once

#include <vector>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutController.h"

namespace lumi {

// Space kept free inside a layout's rectangle.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

// Where children sit in the space left over.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The sizes a layout asks for along one axis.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

// Base of the layout groups: places the active children (those not ignoring layout) of its
// object inside its rectangle minus the padding, and tells its own parent how big it wants to
// be. Children are positioned from the top-left corner: the group sets their anchors and pivot
// stays theirs.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset padding) {
        padding_ = padding;
        SetDirty();
    }
    ChildAlignment GetChildAlignment() const { return alignment_; }
    void SetChildAlignment(ChildAlignment alignment) {
        alignment_ = alignment;
        SetDirty();
    }

    float MinWidth() const override { return Sizes(0).min; }
    float PreferredWidth() const override { return Sizes(0).preferred; }
    float FlexibleWidth() const override { return Sizes(0).flexible; }
    float MinHeight() const override { return Sizes(1).min; }
    float PreferredHeight() const override { return Sizes(1).preferred; }
    float FlexibleHeight() const override { return Sizes(1).flexible; }

    // The children laid out, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

protected:
    // What the group needs along an axis, padding included.
    virtual LayoutSizes Sizes(int axis) const = 0;

    float PaddingAlong(int axis) const { return axis == 0 ? padding_.Horizontal() : padding_.Vertical(); }
    // Share of the leftover space before the children: 0, 0.5 or 1 (along y, 0 is the top).
    float AlignmentOnAxis(int axis) const;
    // Offset from the leading edge (left, or top) at which content of this size starts.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Puts a child's edge at `pos` from the leading edge, with the given size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    // The same, keeping the child's size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

    // Own size and the children, for the inputs of every group.
    LayoutInputs BaseInputs() const;

private:
    RectOffset padding_;
    ChildAlignment alignment_ = ChildAlignment::UpperLeft;
};

}  // namespace lumi
