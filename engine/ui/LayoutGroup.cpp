/*
 * Shared geometry for layout groups: which children take part, where content starts and how a
 * child's rectangle is written. Subclasses work in distances from the left or top edge, and
 * SetChildAlongAxis turns these into anchors, size and anchored position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace lumi {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const Object& object = GetObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object* child = object.Child(i);
        if (child->ActiveSelf() && !child->IsDestroyed() && !LayoutUtility::IgnoresLayout(*child)) {
            children.push_back(&child->Rect());
        }
    }
    return children;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on the enum's row-by-row order: MiddleRight is 5, so x gives 5 % 3 = 2, halved to 1,
    // and y gives 5 / 3 = 1, halved to 0.5.
    int index = static_cast<int>(alignment_);
    return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    // Negative when the content overflows; centred content then spills over both ends.
    float surplus = Along(Rect().Size(), axis) - (requiredSpaceWithoutPadding + PaddingAlong(axis));
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vec2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    Vec2 sizeDelta = child.SizeDelta(), anchored = child.AnchoredPosition(), pivot = child.Pivot();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0;
        sizeDelta.x = size;
        anchored.x = pos + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1;
        sizeDelta.y = size;
        // The anchor is the top edge and y points up: pos 10, size 20, pivot 0.5 gives -10 - 10 =
        // -20.
        anchored.y = -pos - size * (1 - pivot.y);
    }
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, Along(child.Size(), axis));
}

LayoutInputs LayoutGroup::BaseInputs() const {
    LayoutInputs inputs;
    inputs.values = {Rect().Size().x, Rect().Size().y};
    for (RectTransform* child : LayoutChildren())
        inputs.objects.push_back(&child->GetObject());
    return inputs;
}

}  // namespace lumi
