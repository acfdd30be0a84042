/*
 * Keeps the render size, either derived from the window's aspect or held at a size the game set.
 */
#include "engine/app/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace lumi {

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Screen: a resolution of " + std::to_string(width) + " x " + std::to_string(height) +
                     " cannot be used; it stays " + std::to_string(width_) + " x " + std::to_string(height_));
        return;
    }
    width_ = width;
    height_ = height;
    fixed_ = true;
}

void Screen::FollowWindow() {
    // The size stays as it was until the next FitWindow call.
    fixed_ = false;
}

void Screen::FitWindow(int windowWidth, int windowHeight) {
    if (fixed_ || windowWidth < 1 || windowHeight < 1)
        return;
    width_ = kRenderWidth;
    // A 1000 x 500 window gives 720 * 500 / 1000 = 360. The floor of 1 covers windows so wide that
    // the height rounds to 0.
    height_ = std::max(
        1, static_cast<int>(std::lround(static_cast<double>(kRenderWidth) * windowHeight / windowWidth)));
}

}  // namespace lumi
