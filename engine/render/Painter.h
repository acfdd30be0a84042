#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/PaintFrame.h"
#include "engine/render/TextureCache.h"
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
    Color At(float y) const {
        return y1 > y0 ? Color::Lerp(bottom, top, Clamp01((y - y0) / (y1 - y0))) : bottom;
    }
};

// Turns polygons in a graphic's local space into output pixels, written into a PaintFrame.
// Rectangles that stay upright on the screen, the bulk of a user interface, become SDL fills and
// copies, which SDL's software renderer draws many times faster than triangles (a vertical colour
// ramp is cut into bands for them); everything else goes to SDL_RenderGeometry, batched while
// texture and blend stay the same.
class Painter {
public:
    // Starts writing a frame drawn through this viewport, with no clipping, into `frame` (which
    // must outlive the frame's last Flush).
    void Begin(const Viewport& view, PaintFrame& frame);
    // What follows is drawn for this owner (a graphic): a part of its own in the frame.
    void BeginPart(const void* owner);
    // Clips what follows to a screen rectangle (none: the whole output).
    void SetClip(const std::optional<Rect>& screen);
    // The polygon placed in the screen by `toScreen`, its colour (which tints the texture) from the
    // ramp. No texture fills with colour alone.
    void Fill(const MeshPolygon& polygon, const Affine& toScreen, const Texture* texture,
              const ColorRamp& color, Blend blend = Blend::Normal);
    void Fill(const std::vector<MeshPolygon>& polygons, const Affine& toScreen, const Texture* texture,
              const ColorRamp& color, Blend blend = Blend::Normal);
    // Writes the batched triangles into the frame.
    void Flush();

private:
    // An upright rectangle in output pixels with its texture region and the colours of its edges.
    struct PixelRect {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        UvRect uv;
        SDL_Color top{}, bottom{};
    };

    std::optional<PixelRect> AsUprightRect() const;
    void DrawRect(const PixelRect& rect, const Texture* texture, Blend blend);
    void FillBand(const SDL_FRect& band, SDL_Color color, Blend blend);
    void CopyBand(const SDL_FRect& band, const UvRect& uv, const Texture& texture, SDL_Color color,
                  Blend blend);
    void AddTriangles(const Texture* texture, Blend blend);

    PaintFrame* frame_ = nullptr;
    Viewport view_;
    std::optional<Rect> clip_;
    std::vector<SDL_Vertex> corners_;  // of the polygon being drawn
    const Texture* texture_ = nullptr;
    Blend blend_ = Blend::Normal;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace lumi
