/*
 * Arranges children in a line by treating the two axes differently: along the line they share the
 * space one after another, across it each is placed on its own. SetLayout picks the placement for
 * the axis, and both placements build on ChildSizes. Sizes reports the group's needs to its parent
 * and also gives PlaceAlong the totals it divides the space by.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace lumi {
namespace {

// Raised to `low`, else capped at `high`; `low` wins when they cross.
float ClampLowFirst(float value, float low, float high) {
    if (value < low)
        return low;
    return value > high ? high : value;
}

}  // namespace

LayoutSizes LinearLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    LayoutSizes sizes;
    if (controlSize_[axis]) {
        sizes = {LayoutUtility::MinSize(child, axis), LayoutUtility::PreferredSize(child, axis),
                 LayoutUtility::FlexibleSize(child, axis)};
    } else {
        // An uncontrolled child counts as rigid: its current size is both minimum and preferred.
        float size = Along(child.Size(), axis);
        sizes = {size, size, 0};
    }
    if (forceExpand_[axis])
        sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

LayoutSizes LinearLayoutGroup::Sizes(int axis) const {
    float padding = PaddingAlong(axis);
    LayoutSizes total{padding, padding, 0};
    std::vector<RectTransform*> children = LayoutChildren();
    for (RectTransform* child : children) {
        LayoutSizes s = ChildSizes(*child, axis);
        if (IsCrossAxis(axis)) {
            // Across the line the largest child decides, not the sum.
            total.min = std::max(total.min, s.min + padding);
            total.preferred = std::max(total.preferred, s.preferred + padding);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing_;
            total.preferred += s.preferred + spacing_;
            total.flexible += s.flexible;
        }
    }
    // The loop added one spacing too many. With padding 10, spacing 5 and children of 30 and 50:
    // 10 + 35 + 55 - 5 = 95. An empty group has none to take back.
    if (!IsCrossAxis(axis) && !children.empty()) {
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void LinearLayoutGroup::SetLayout(int axis) {
    std::vector<RectTransform*> children = LayoutChildren();
    // Only PlaceAlong depends on the order; sums, maxima and placement across do not.
    if (reverse_)
        std::reverse(children.begin(), children.end());
    if (IsCrossAxis(axis)) {
        PlaceAcross(children, axis);
    } else {
        PlaceAlong(children, axis);
    }
}

void LinearLayoutGroup::PlaceAcross(const std::vector<RectTransform*>& children, int axis) const {
    float size = Along(Rect().Size(), axis);
    float inner = size - PaddingAlong(axis);
    for (RectTransform* child : children) {
        LayoutSizes s = ChildSizes(*child, axis);
        // With inner 80, a child of minimum 20 and preferred 50 gets 50, or 80 if flexible. A
        // minimum of 90 wins and overflows.
        float required = ClampLowFirst(inner, s.min, s.flexible > 0 ? size : s.preferred);
        float start = StartOffset(axis, required);
        if (controlSize_[axis]) {
            SetChildAlongAxis(*child, axis, start, required);
        } else {
            // The child keeps its size and is aligned within its cell: 20 in a cell of 50,
            // centred, moves by 15.
            float offsetInCell = (required - Along(child->Size(), axis)) * AlignmentOnAxis(axis);
            SetChildAlongAxis(*child, axis, start + offsetInCell);
        }
    }
}

void LinearLayoutGroup::PlaceAlong(const std::vector<RectTransform*>& children, int axis) const {
    float size = Along(Rect().Size(), axis);
    const RectOffset& padding = Padding();
    float pos = axis == 0 ? padding.left : padding.top;
    LayoutSizes total = Sizes(axis);
    float flexibleShare = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0) {
            // Padding is taken off because StartOffset adds it again.
            pos = StartOffset(axis, total.preferred - PaddingAlong(axis));
        } else {
            // A surplus of 60 over a flexible total of 3 gives 20 per unit, so a child of flexible
            // 2 grows by 40.
            flexibleShare = surplus / total.flexible;
        }
    }
    // Below the preferred total, children shrink from preferred towards min together.
    float towardsPreferred = 0;
    // Equal totals would divide by zero, and leave nothing to shrink. For size 70, minimum 40 and
    // preferred 100 the factor is 0.5, so a child of 10 to 30 gets 20.
    if (total.min != total.preferred)
        towardsPreferred = Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
        LayoutSizes s = ChildSizes(*child, axis);
        float childSize = Lerp(s.min, s.preferred, towardsPreferred) + s.flexible * flexibleShare;
        if (controlSize_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - Along(child->Size(), axis)) * AlignmentOnAxis(axis);
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, which may differ when uncontrolled.
        pos += childSize + spacing_;
    }
}

// Adds each child's sizes on both axes, so a change in a child's wishes triggers a rebuild even if
// the group's own rectangle stays the same.
LayoutInputs LinearLayoutGroup::Inputs() const {
    LayoutInputs inputs = BaseInputs();
    for (RectTransform* child : LayoutChildren()) {
        for (int axis = 0; axis < 2; ++axis) {
            LayoutSizes s = ChildSizes(*child, axis);
            inputs.values.insert(inputs.values.end(), {s.min, s.preferred, s.flexible});
        }
    }
    return inputs;
}

}  // namespace lumi
