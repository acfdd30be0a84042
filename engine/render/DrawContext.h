#pragma once

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/OnceWarnings.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Viewport.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"

namespace lumi {

// What drawing one frame's graphics shares.
struct DrawContext {
    explicit DrawContext(SDL_Renderer* renderer) : textures(renderer) {}

    Painter painter;
    TextureCache textures;
    Viewport view;
    uint64_t atlasVersion = 0;  // of the glyph atlas when its pages were last handed out
    OnceWarnings warnings;

    // Output pixels that one local unit of the transform covers, on average over its axes.
    float PixelsPerUnit(const Affine& toScreen) const {
        return std::sqrt(std::fabs(toScreen.Determinant())) * view.scale;
    }
};

// The colour a graphic is drawn in: its own, faded by the canvas groups above it and darkened on
// a button that cannot be used.
inline Color TintOf(const Graphic& graphic, const DrawEntry& entry) {
    Color color = graphic.GetColor();
    color.r *= entry.shade;
    color.g *= entry.shade;
    color.b *= entry.shade;
    color.a *= entry.group.alpha;
    return color;
}

}  // namespace lumi
