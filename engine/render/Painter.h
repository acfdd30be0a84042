#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Viewport.h"

namespace lumi {

enum class Blend { Normal, Additive };

// A colour that may change from the bottom of a shape to its top: `bottom` at local y0, `top` at
// y1, blended linearly in between (beyond them it holds).
struct ColorRamp {
    Color bottom;
    Color top;
    float y0 = 0;
    float y1 = 0;

    static ColorRamp Solid(Color color) { return {color, color}; }
    Color At(float y) const { return y1 > y0 ? Color::Lerp(bottom, top, Clamp01((y - y0) / (y1 - y0))) : bottom; }
};

// Turns polygons in a graphic's local space into triangles in output pixels and hands them to
// SDL_RenderGeometry, batching consecutive shapes that share a texture, blend and clip.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Starts a frame drawn through this viewport, with no clipping.
    void Begin(const Viewport& view);
    // Clips what follows to a screen rectangle (none: the whole output).
    void SetClip(const std::optional<Rect>& screen);
    // The polygon placed in the screen by `toScreen`, its colour (which tints the texture) from the
    // ramp. A null texture fills with colour alone.
    void Fill(const MeshPolygon& polygon, const Affine& toScreen, SDL_Texture* texture, const ColorRamp& color,
              Blend blend = Blend::Normal);
    void Fill(const std::vector<MeshPolygon>& polygons, const Affine& toScreen, SDL_Texture* texture,
              const ColorRamp& color, Blend blend = Blend::Normal);
    // Sends what is batched to the renderer.
    void Flush();

private:
    SDL_Renderer* renderer_;
    Viewport view_;
    std::optional<Rect> clip_;
    SDL_Texture* texture_ = nullptr;
    Blend blend_ = Blend::Normal;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace lumi
