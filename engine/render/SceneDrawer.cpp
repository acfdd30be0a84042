#include "engine/render/SceneDrawer.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/GraphicDrawing.h"
#include "engine/ui/CutoutOverlay.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBase.h"

namespace lumi {
namespace {

Uint8 Channel(float unit) {
    return static_cast<Uint8>(std::lround(Clamp01(unit) * 255));
}

}  // namespace

bool SceneDrawer::Render(const Scene& scene, Color clear) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    context_.view =
        Viewport::Fit(scene.ScreenSize(), {static_cast<float>(width), static_cast<float>(height)});

    next_.Begin({width, height}, {Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a)});
    context_.painter.Begin(context_.view, next_);
    for (const lumi::DrawEntry& entry : DrawList::Collect(scene)) {
        context_.painter.SetClip(entry.clipped ? std::optional<Rect>(entry.clip) : std::nullopt);
        DrawEntry(entry);
    }
    context_.painter.Flush();
    const uint64_t textures = context_.textures.Version();
    if (shown_ && shown_->textures == textures && shown_->frame == next_)
        return false;
    next_.Submit(renderer_);
    context_.textures.ReleaseRetired();
    if (!shown_)
        shown_.emplace();
    std::swap(shown_->frame, next_);
    shown_->textures = textures;
    return true;
}

// Graphics of other kinds draw nothing.
void SceneDrawer::DrawEntry(const lumi::DrawEntry& entry) {
    const Graphic* graphic = entry.graphic;
    if (auto* image = dynamic_cast<const Image*>(graphic)) {
        DrawImage(context_, *image, entry);
    } else if (auto* text = dynamic_cast<const TextBase*>(graphic)) {
        DrawText(context_, *text, entry);
    } else if (auto* particles = dynamic_cast<const ParticleSystem*>(graphic)) {
        DrawParticles(context_, *particles, entry);
    } else if (auto* overlay = dynamic_cast<const CutoutOverlay*>(graphic)) {
        DrawCutoutOverlay(context_, *overlay, entry);
    }
}

RgbaImage SceneDrawer::ReadPixels() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    RgbaImage image(width, height);
    if (image.Empty())
        return image;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) !=
        0) {
        Log::Error(std::string("[Render] The screen could not be read back: ") + SDL_GetError());
        return {};
    }
    return image;
}

}  // namespace lumi
