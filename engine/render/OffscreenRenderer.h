#pragma once

#include <memory>

#include "engine/render/Renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace lumi {

// Draws into a surface in memory with SDL's software renderer: no window and no display are
// needed (headless runs, screenshots, tests).
class OffscreenRenderer : public Renderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer() override;

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneDrawer> drawer_;
};

}  // namespace lumi
