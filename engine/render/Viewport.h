#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace lumi {

// Maps the game's screen (points, origin bottom left, y up) onto an output of pixels (origin top
// left, y down). The screen is scaled uniformly to fit and centred, so an output of another aspect
// gets bars at its sides or top and bottom. This is the one place y is flipped.
struct Viewport {
    Vec2 screen{720, 1280};  // the logical size the scene is laid out in
    Vec2 output{720, 1280};  // pixels drawn into
    float scale = 1;
    Vec2 offset;  // pixels from the output's top left to the screen's top left

    static Viewport Fit(Vec2 screen, Vec2 output) {
        Viewport view;
        view.screen = screen;
        view.output = output;
        if (screen.x > 0 && screen.y > 0)
            view.scale = std::min(output.x / screen.x, output.y / screen.y);
        view.offset = (output - screen * view.scale) / 2;
        return view;
    }

    Vec2 ToPixels(Vec2 point) const {
        return {offset.x + point.x * scale, offset.y + (screen.y - point.y) * scale};
    }
    Vec2 ToScreen(Vec2 pixel) const {
        if (scale <= 0)
            return {};
        return {(pixel.x - offset.x) / scale, screen.y - (pixel.y - offset.y) / scale};
    }
    // A screen rectangle as output pixels: x, y is its top left corner.
    Rect ToPixels(const Rect& rect) const {
        Vec2 topLeft = ToPixels(Vec2{rect.x, rect.y + rect.height});
        return {topLeft.x, topLeft.y, rect.width * scale, rect.height * scale};
    }
};

}  // namespace lumi
