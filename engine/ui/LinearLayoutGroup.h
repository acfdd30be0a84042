#pragma once

#include "engine/ui/LayoutGroup.h"

namespace lumi {

// Children in one row (horizontal) or one column (vertical), `spacing` apart, first child at
// the left or the top (the last there with ReverseArrangement).
// With ChildControl on an axis the group sizes the children from their layout sizes (min,
// preferred, then a share of the space left by their flexible sizes); without it children keep
// their size. ChildForceExpand makes every child at least flexible 1, so the children share all
// the space. Across the row, a controlled child is as tall as the row allows, up to its
// preferred size (or the whole row when flexible); the alignment places what is left over.
class LinearLayoutGroup : public LayoutGroup {
public:
    bool IsVertical() const { return vertical_; }

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) {
        spacing_ = spacing;
        SetDirty();
    }
    bool ChildControlWidth() const { return controlSize_[0]; }
    bool ChildControlHeight() const { return controlSize_[1]; }
    void SetChildControlWidth(bool control) {
        controlSize_[0] = control;
        SetDirty();
    }
    void SetChildControlHeight(bool control) {
        controlSize_[1] = control;
        SetDirty();
    }
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandWidth(bool expand) {
        forceExpand_[0] = expand;
        SetDirty();
    }
    void SetChildForceExpandHeight(bool expand) {
        forceExpand_[1] = expand;
        SetDirty();
    }
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool reverse) {
        reverse_ = reverse;
        SetDirty();
    }

    void SetLayout(int axis) override;
    LayoutInputs Inputs() const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
    LayoutSizes Sizes(int axis) const override;

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    // True for the axis across the row (height in a horizontal group).
    bool IsCrossAxis(int axis) const { return vertical_ != (axis == 1); }
    void PlaceAcross(const std::vector<RectTransform*>& children, int axis) const;
    void PlaceAlong(const std::vector<RectTransform*>& children, int axis) const;

    bool vertical_;
    float spacing_ = 0;
    bool controlSize_[2] = {false, false};
    bool forceExpand_[2] = {false, false};
    bool reverse_ = false;
};

}  // namespace lumi
