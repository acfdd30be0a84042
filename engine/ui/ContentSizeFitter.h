#pragma once

#include "engine/ui/LayoutController.h"

namespace lumi {

// Sizes its own rectangle to what its object asks for (the layout group or text on it), on
// the axes where it is told to; its anchors and pivot stay, so it grows away from the pivot.
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return fit_[0]; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode mode) {
        fit_[0] = mode;
        SetDirty();
    }
    void SetVerticalFit(FitMode mode) {
        fit_[1] = mode;
        SetDirty();
    }

    void SetLayout(int axis) override;
    bool IsSelfController() const override { return true; }
    LayoutInputs Inputs() const override;

private:
    float FittedSize(int axis) const;
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace lumi
