#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"
#include "engine/text/RgbaImage.h"

namespace lumi {

class Scene;

// The drawing code both back ends share: writes a scene's graphics in draw order (see DrawList),
// each inside its clipping, into a frame, and draws the frame unless the output shows it already
// (drawn from the same textures). The picture is kept in a texture of its own, where only the
// pixels that can differ from the last frame are drawn again; it is then copied to the output.
// A renderer that cannot draw into textures draws every frame whole, straight to the output.
class SceneDrawer {
public:
    explicit SceneDrawer(SDL_Renderer* renderer) : renderer_(renderer), context_(renderer) {}
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // True when the frame was drawn; false when the output showed it already.
    bool Render(const Scene& scene, Color clear);
    // The output no longer shows the last frame (a window uncovered): the next one is drawn whole.
    void Invalidate() { shown_.reset(); }
    // The picture as it is now, rows top to bottom.
    RgbaImage ReadPixels() const;
    const Viewport& View() const { return context_.view; }

private:
    // The frame on the output and the texture version it was drawn with.
    struct Shown {
        PaintFrame frame;
        uint64_t textures = 0;
    };

    void Write(const Scene& scene, SDL_Point output, Color clear);
    void DrawEntry(const lumi::DrawEntry& entry);
    // The texture the picture is kept in, made for the output's size; none when it cannot be.
    SDL_Texture* Picture(SDL_Point output);

    SDL_Renderer* renderer_;
    DrawContext context_;
    PaintFrame next_;
    std::optional<Shown> shown_;
    SDL_Texture* picture_ = nullptr;
    SDL_Point pictureSize_{};
    bool picturesFail_ = false;
};

}  // namespace lumi
