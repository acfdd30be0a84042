#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"
#include "engine/text/RgbaImage.h"

struct SDL_Renderer;

namespace lumi {

class Scene;

// The drawing code both back ends share: writes a scene's graphics in draw order (see DrawList),
// each inside its clipping, into a frame, and sends the frame to an SDL renderer (which it clears
// first) unless it is the frame the output shows already, drawn from the same textures.
class SceneDrawer {
public:
    explicit SceneDrawer(SDL_Renderer* renderer) : renderer_(renderer), context_(renderer) {}

    // True when the frame was sent; false when the output showed it already.
    bool Render(const Scene& scene, Color clear);
    // The output no longer shows the last frame (a window uncovered): the next one is sent.
    void Invalidate() { shown_.reset(); }
    // The output as it is now, rows top to bottom.
    RgbaImage ReadPixels() const;
    const Viewport& View() const { return context_.view; }

private:
    void DrawEntry(const lumi::DrawEntry& entry);

    // The frame on the output and the texture version it was drawn with.
    struct Shown {
        PaintFrame frame;
        uint64_t textures = 0;
    };

    SDL_Renderer* renderer_;
    DrawContext context_;
    PaintFrame next_;
    std::optional<Shown> shown_;
};

}  // namespace lumi
