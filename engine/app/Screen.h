#pragma once

#include "engine/core/Math.h"

namespace lumi {

// The render resolution: the size in points the scene is laid out and drawn in. By default it is
// 720 wide and as tall as the window's aspect makes it (a 450 x 800 window gives 720 x 1280); the
// window shows it scaled to fit. The game may fix it instead with SetResolution.
class Screen {
public:
    static constexpr int kRenderWidth = 720;

    static int Width() { return width_; }
    static int Height() { return height_; }
    static Vec2 Size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    // Fixes the resolution whatever the window's shape (it is then letterboxed). Sizes below one
    // point are refused with a warning.
    static void SetResolution(int width, int height);
    // Follows the window again.
    static void FollowWindow();
    static bool IsFixed() { return fixed_; }

    // The application shell tells the screen the window's size (in any unit: only its aspect counts).
    static void FitWindow(int windowWidth, int windowHeight);

private:
    static inline int width_ = kRenderWidth;
    static inline int height_ = 1280;
    static inline bool fixed_ = false;
};

}  // namespace lumi
