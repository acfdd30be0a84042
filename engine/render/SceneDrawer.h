#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"
#include "engine/text/RgbaImage.h"

struct SDL_Renderer;

namespace lumi {

class Scene;

// The drawing code both back ends share: clears an SDL renderer's output and draws a scene's
// graphics into it in draw order (see DrawList), each inside its clipping.
class SceneDrawer {
public:
    explicit SceneDrawer(SDL_Renderer* renderer) : renderer_(renderer), context_(renderer) {}

    void Render(const Scene& scene, Color clear);
    // The output as it is now, rows top to bottom.
    RgbaImage ReadPixels() const;
    const Viewport& View() const { return context_.view; }

private:
    void DrawEntry(const lumi::DrawEntry& entry);

    SDL_Renderer* renderer_;
    DrawContext context_;
};

}  // namespace lumi
