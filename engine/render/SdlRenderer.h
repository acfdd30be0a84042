#pragma once

#include <memory>

#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace lumi {

// Draws into a window through SDL_Renderer: accelerated where it can be, else in software.
// The window belongs to the caller and must outlive the renderer.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Window* window);
    ~SdlRenderer() override;

    void Present() override;

private:
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneDrawer> drawer_;
};

}  // namespace lumi
