#pragma once

#include "engine/core/Component.h"

// Fixes the frame rate and the render resolution when it is created: the target width, and
// the height that keeps the screen's aspect.
class ResolutionManager : public lumi::Component {
public:
    int targetFrameRate = 60;
    int targetWidth = 720;

    // Asks for targetWidth x (height keeping the screen's aspect). A screen without a size
    // keeps its resolution, with a warning.
    void SetOptimalResolution();

    // The height for a width that keeps the aspect of a screen of screenWidth x screenHeight,
    // rounded half to even; 0 when the screen has no size.
    static int OptimalHeight(int screenWidth, int screenHeight, int width);

protected:
    void Awake() override;
};
