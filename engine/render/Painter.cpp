#include "engine/render/Painter.h"

#include <cmath>

namespace lumi {
namespace {

Uint8 Channel(float unit) { return static_cast<Uint8>(std::lround(Clamp01(unit) * 255)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SDL_BlendMode ToSdl(Blend blend) { return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

}  // namespace

void Painter::Begin(const Viewport& view) {
    Flush();
    view_ = view;
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::SetClip(const std::optional<Rect>& screen) {
    if (clip_ == screen) return;
    Flush();
    clip_ = screen;
    if (!screen) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect pixels = view_.ToPixels(*screen);
    const int x0 = static_cast<int>(std::lround(pixels.x)), y0 = static_cast<int>(std::lround(pixels.y));
    const int x1 = static_cast<int>(std::lround(pixels.x + pixels.width));
    const int y1 = static_cast<int>(std::lround(pixels.y + pixels.height));
    // An empty clip rectangle would mean "no clipping" to SDL; a one-pixel one off screen hides all.
    const SDL_Rect rect = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void Painter::Fill(const MeshPolygon& polygon, const Affine& toScreen, SDL_Texture* texture, const ColorRamp& color,
                   Blend blend) {
    if (polygon.size() < 3) return;
    if (texture != texture_ || blend != blend_) {
        Flush();
        texture_ = texture;
        blend_ = blend;
    }
    const int first = static_cast<int>(vertices_.size());
    for (const MeshVertex& v : polygon) {
        const Vec2 pixel = view_.ToPixels(toScreen.Apply(v.position));
        vertices_.push_back({{pixel.x, pixel.y}, ToSdl(color.At(v.position.y)), {v.uv.x, v.uv.y}});
    }
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    }
}

void Painter::Fill(const std::vector<MeshPolygon>& polygons, const Affine& toScreen, SDL_Texture* texture,
                   const ColorRamp& color, Blend blend) {
    for (const MeshPolygon& polygon : polygons) Fill(polygon, toScreen, texture, color, blend);
}

void Painter::Flush() {
    if (indices_.empty()) return;
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, ToSdl(blend_));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend_));
    }
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace lumi
