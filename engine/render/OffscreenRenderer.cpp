/*
 * Sets up an SDL surface, a software renderer on it and a drawer on that, each step needing the
 * one before.
 */
#include "engine/render/OffscreenRenderer.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SceneDrawer.h"

namespace lumi {

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
        Log::Error("[Render] The off-screen renderer could not start: " + std::string(SDL_GetError()));
        return;
    }
    drawer_ = std::make_unique<SceneDrawer>(renderer_);
    Attach(drawer_.get());
}

OffscreenRenderer::~OffscreenRenderer() {
    // The drawer was built on the renderer, so it goes first; left to member destruction, it would
    // outlive both renderer and surface.
    drawer_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

}  // namespace lumi
