/*
 * Render first writes the scene as commands into next_ and compares them, with the texture cache's
 * version, to what shown_ remembers. If both match, nothing is drawn. Otherwise the commands are
 * drawn into picture_, which is copied to the output, or straight to the output when there is no
 * picture_. Afterwards next_ and shown_ trade frames, so that shown_ stands for what was last
 * drawn.
 */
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

SceneDrawer::~SceneDrawer() {
    // The texture belongs to renderer_, which must still exist here.
    if (picture_)
        SDL_DestroyTexture(picture_);
}

bool SceneDrawer::Render(const Scene& scene, Color clear) {
    // With a texture as target, SDL would report that texture's size instead of the output's.
    SDL_SetRenderTarget(renderer_, nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    Write(scene, {width, height}, clear);
    // Read after Write, since drawing the entries asks the cache for textures and may change its
    // version.
    const uint64_t textures = context_.textures.Version();
    const bool sameTextures = shown_ && shown_->textures == textures;
    if (sameTextures && shown_->frame == next_)
        return false;
    SDL_Texture* picture = Picture({width, height});
    std::optional<std::vector<SDL_Rect>> changed;
    if (picture && sameTextures)
        changed = next_.ChangedArea(shown_->frame);
    SDL_SetRenderTarget(renderer_, picture);
    if (changed) {
        next_.SubmitWithin(renderer_, *changed);
    } else {
        next_.Submit(renderer_);
    }
    if (picture) {
        SDL_SetRenderTarget(renderer_, nullptr);
        // A clip left set would cut the copy.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, picture, nullptr, nullptr);
        SDL_RenderFlush(renderer_);
    }
    context_.textures.ReleaseRetired();
    if (!shown_)
        shown_.emplace();
    // The swap avoids copying the frame; the old one lands in next_, which the next Write begins
    // anew.
    std::swap(shown_->frame, next_);
    shown_->textures = textures;
    return true;
}

void SceneDrawer::Write(const Scene& scene, SDL_Point output, Color clear) {
    context_.view =
        Viewport::Fit(scene.ScreenSize(), {static_cast<float>(output.x), static_cast<float>(output.y)});
    // next_ must begin before the painter does, as Painter::Begin writes to it at once.
    next_.Begin(output, {Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a)});
    context_.painter.Begin(context_.view, next_);
    for (const lumi::DrawEntry& entry : DrawList::Collect(scene)) {
        context_.painter.BeginPart(entry.graphic);
        context_.painter.SetClip(entry.clipped ? std::optional<Rect>(entry.clip) : std::nullopt);
        DrawEntry(entry);
    }
    // Without this, triangles still batched for the last graphic would be missing.
    context_.painter.Flush();
}

SDL_Texture* SceneDrawer::Picture(SDL_Point output) {
    // One failure settles it: creation is not tried again and the warning appears once.
    if (picturesFail_)
        return nullptr;
    if (picture_ && pictureSize_.x == output.x && pictureSize_.y == output.y)
        return picture_;
    if (picture_)
        SDL_DestroyTexture(picture_);
    shown_.reset();
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, output.x, output.y);
    pictureSize_ = output;
    if (!picture_) {
        picturesFail_ = true;
        Log::Warning(std::string("[Render] Every frame is drawn whole: no texture to keep the picture in (") +
                     SDL_GetError() + ")");
        return nullptr;
    }
    // The copy then replaces the output's pixels instead of blending over them.
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    return picture_;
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
    // The picture keeps its pixels between frames, while a window's back buffer may lose them
    // after a present. The target goes back to the output before the result is checked, so a
    // failed read restores it too.
    if (picture_)
        SDL_SetRenderTarget(renderer_, picture_);
    const int read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4);
    if (picture_)
        SDL_SetRenderTarget(renderer_, nullptr);
    if (read != 0) {
        Log::Error(std::string("[Render] The screen could not be read back: ") + SDL_GetError());
        return {};
    }
    return image;
}

}  // namespace lumi
