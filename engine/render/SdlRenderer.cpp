/*
 * Creates the SDL renderer, accelerated or else in software, and attaches a SceneDrawer for the
 * base class to draw with. If neither starts, nothing is attached and IsReady stays false.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SceneDrawer.h"

namespace lumi {

SdlRenderer::SdlRenderer(SDL_Window* window) {
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        Log::Warning("[Render] No accelerated renderer (" + std::string(SDL_GetError()) +
                     "); drawing in software");
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::Error("[Render] The window's renderer could not start: " + std::string(SDL_GetError()));
        return;
    }
    drawer_ = std::make_unique<SceneDrawer>(renderer_);
    Attach(drawer_.get());
}

SdlRenderer::~SdlRenderer() {
    // The drawer destroys its textures through the renderer, so it goes first.
    drawer_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
}

void SdlRenderer::Present() {
    if (renderer_)
        SDL_RenderPresent(renderer_);
}

}  // namespace lumi
