/*
 * Sizes the rect to its minimum or preferred size, separately on each axis.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace lumi {

float ContentSizeFitter::FittedSize(int axis) const {
    // Every mode but MinSize gets the preferred size here, so callers rule out Unconstrained
    // first.
    return fit_[axis] == FitMode::MinSize ? LayoutUtility::MinSize(Rect(), axis)
                                          : LayoutUtility::PreferredSize(Rect(), axis);
}

void ContentSizeFitter::SetLayout(int axis) {
    if (fit_[axis] == FitMode::Unconstrained)
        return;
    Rect().SetSizeWithCurrentAnchors(axis, FittedSize(axis));
}

LayoutInputs ContentSizeFitter::Inputs() const {
    LayoutInputs inputs;
    // The current size is listed beside the fitted one, so a change to either alters the values.
    inputs.values = {Rect().Size().x, Rect().Size().y};
    for (int axis = 0; axis < 2; ++axis) {
        if (fit_[axis] != FitMode::Unconstrained)
            inputs.values.push_back(FittedSize(axis));
    }
    return inputs;
}

}  // namespace lumi
