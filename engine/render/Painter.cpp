/*
 * Turns polygons into pixel corners in corners_, then sends them one of two ways. An upright
 * rectangle is written to the frame at once as fills or copies; other shapes join a batch of
 * triangles in vertices_ and indices_. That batch is written out before a rectangle, a new clip, a
 * new owner or another texture or blend, which keeps the drawing order. Begin has to come first,
 * since it sets the frame, and a final Flush last, or waiting triangles go missing.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace lumi {
namespace {

// Pixels and texture coordinates this close count as equal.
constexpr float kPixelSlack = 0.01f;
constexpr float kUvSlack = 1e-5f;
// A band of a colour ramp may change its colour by at most this many of 255 steps.
constexpr int kStepsPerBand = 2;

Uint8 Channel(float unit) {
    return static_cast<Uint8>(std::lround(Clamp01(unit) * 255));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

SDL_BlendMode ToSdl(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool Same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
    auto mix = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

SDL_Color Modulate(SDL_Color a, Color b) {
    return {Channel(a.r / 255.f * b.r), Channel(a.g / 255.f * b.g), Channel(a.b / 255.f * b.b),
            Channel(a.a / 255.f * b.a)};
}

int LargestStep(SDL_Color a, SDL_Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

bool Inside(const UvRect& inner, const UvRect& outer) {
    return inner.u0 >= outer.u0 - kUvSlack && inner.u1 <= outer.u1 + kUvSlack &&
           inner.v0 >= outer.v0 - kUvSlack && inner.v1 <= outer.v1 + kUvSlack;
}

}  // namespace

void Painter::Begin(const Viewport& view, PaintFrame& frame) {
    // Triangles still waiting belong to the previous frame and must reach it before frame_
    // changes. On the first call nothing waits, so Flush returns before it touches the null
    // frame_.
    Flush();
    frame_ = &frame;
    view_ = view;
    // SetClip compares against clip_ to skip unchanged clips, so it is reset together with the
    // frame's own clip.
    clip_.reset();
    frame_->Clip(nullptr);
}

void Painter::BeginPart(const void* owner) {
    Flush();
    frame_->BeginPart(owner);
}

void Painter::SetClip(const std::optional<Rect>& screen) {
    if (clip_ == screen)
        return;
    Flush();
    clip_ = screen;
    if (!screen) {
        frame_->Clip(nullptr);
        return;
    }
    const Rect pixels = view_.ToPixels(*screen);
    // Edges are rounded, not the size, as in DrawRect: x 10.4 and width 5.3 give edges 10 and 16,
    // so six pixels.
    const int x0 = static_cast<int>(std::lround(pixels.x)), y0 = static_cast<int>(std::lround(pixels.y));
    const int x1 = static_cast<int>(std::lround(pixels.x + pixels.width));
    const int y1 = static_cast<int>(std::lround(pixels.y + pixels.height));
    // An empty clip rectangle would mean "no clipping" to SDL; a one-pixel one off screen hides all.
    const SDL_Rect rect = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    frame_->Clip(&rect);
}

void Painter::Fill(const MeshPolygon& polygon, const Affine& toScreen, const Texture* texture,
                   const ColorRamp& color, Blend blend) {
    if (polygon.size() < 3)
        return;
    corners_.clear();
    for (const MeshVertex& v : polygon) {
        const Vec2 pixel = view_.ToPixels(toScreen.Apply(v.position));
        // The ramp is read at the local y, so it turns with the shape.
        corners_.push_back({{pixel.x, pixel.y}, ToSdl(color.At(v.position.y)), {v.uv.x, v.uv.y}});
    }
    if (std::optional<PixelRect> rect = AsUprightRect()) {
        DrawRect(*rect, texture, blend);
    } else {
        AddTriangles(texture, blend);
    }
}

void Painter::Fill(const std::vector<MeshPolygon>& polygons, const Affine& toScreen, const Texture* texture,
                   const ColorRamp& color, Blend blend) {
    for (const MeshPolygon& polygon : polygons)
        Fill(polygon, toScreen, texture, color, blend);
}

// Four corners on the corners of their bounds, texture coordinates following x and y alone (not
// mirrored) and colours changing only from top to bottom.
std::optional<Painter::PixelRect> Painter::AsUprightRect() const {
    if (corners_.size() != 4)
        return std::nullopt;
    PixelRect rect;
    rect.x0 = rect.x1 = corners_[0].position.x;
    rect.y0 = rect.y1 = corners_[0].position.y;
    for (const SDL_Vertex& v : corners_) {
        rect.x0 = std::min(rect.x0, v.position.x);
        rect.x1 = std::max(rect.x1, v.position.x);
        rect.y0 = std::min(rect.y0, v.position.y);
        rect.y1 = std::max(rect.y1, v.position.y);
    }
    if (rect.x1 - rect.x0 < kPixelSlack || rect.y1 - rect.y0 < kPixelSlack)
        return std::nullopt;
    std::array<const SDL_Vertex*, 4> at{};  // top left, top right, bottom left, bottom right
    for (const SDL_Vertex& v : corners_) {
        const bool left = std::fabs(v.position.x - rect.x0) < kPixelSlack;
        const bool right = std::fabs(v.position.x - rect.x1) < kPixelSlack;
        const bool top = std::fabs(v.position.y - rect.y0) < kPixelSlack;
        const bool bottom = std::fabs(v.position.y - rect.y1) < kPixelSlack;
        if (left == right || top == bottom)
            return std::nullopt;
        const size_t slot = (bottom ? 2 : 0) + (right ? 1 : 0);
        // A slot taken twice would leave another empty. Four corners in four different slots fill
        // them all, so no pointer read below is null.
        if (at[slot])
            return std::nullopt;
        at[slot] = &v;
    }
    const auto [topLeft, topRight, bottomLeft, bottomRight] = at;
    auto near = [](float a, float b) { return std::fabs(a - b) < kUvSlack; };
    // A picture turned by a quarter has upright corners too, but its u changes from top to bottom,
    // which a plain copy cannot show.
    if (!near(topLeft->tex_coord.x, bottomLeft->tex_coord.x) ||
        !near(topRight->tex_coord.x, bottomRight->tex_coord.x) ||
        !near(topLeft->tex_coord.y, topRight->tex_coord.y) ||
        !near(bottomLeft->tex_coord.y, bottomRight->tex_coord.y)) {
        return std::nullopt;
    }
    if (!Same(topLeft->color, topRight->color) || !Same(bottomLeft->color, bottomRight->color))
        return std::nullopt;
    rect.uv = {topLeft->tex_coord.x, topLeft->tex_coord.y, bottomRight->tex_coord.x,
               bottomRight->tex_coord.y};
    // A picture given a half turn ends here: its corners pass the tests above, but u and v run
    // backwards.
    if (rect.uv.u0 > rect.uv.u1 || rect.uv.v0 > rect.uv.v1)
        return std::nullopt;
    rect.top = topLeft->color;
    rect.bottom = bottomLeft->color;
    return rect;
}

// Edges are snapped to whole pixels (SDL would cut them off, leaving gaps between neighbours);
// a ramp is drawn as bands of one colour each.
void Painter::DrawRect(const PixelRect& exact, const Texture* texture, Blend blend) {
    PixelRect rect = exact;
    // Two rectangles meeting at 10.5 both take 11 as their shared edge. One from 10.6 to 11.4
    // shrinks to nothing and is not drawn.
    rect.x0 = std::round(rect.x0);
    rect.x1 = std::round(rect.x1);
    rect.y0 = std::round(rect.y0);
    rect.y1 = std::round(rect.y1);
    if (rect.x1 <= rect.x0 || rect.y1 <= rect.y0)
        return;
    // The rectangle is written directly, so triangles added earlier must be written first to stay
    // below it.
    Flush();
    const float height = rect.y1 - rect.y0;
    // A ramp changing by 255 steps asks for 128 bands, but a height of 100 pixels allows 50. A
    // solid colour asks for 0 and gets 1. The inner max keeps the upper limit from dropping below
    // the lower one at heights under 2.
    const int bands = std::clamp((LargestStep(rect.top, rect.bottom) + kStepsPerBand - 1) / kStepsPerBand, 1,
                                 std::max(1, static_cast<int>(height / 2)));
    float top = rect.y0;
    for (int i = 1; i <= bands; ++i) {
        // Inner edges are rounded and the last is exactly y1, so bands meet without gaps: 7 rows
        // from 0 in 3 bands end at 2, 5 and 7.
        const float bottom = i == bands ? rect.y1 : std::round(rect.y0 + height * i / bands);
        const float t0 = (top - rect.y0) / height, t1 = (bottom - rect.y0) / height;
        const SDL_Color color = Mix(rect.top, rect.bottom, (t0 + t1) / 2);
        const UvRect uv{rect.uv.u0, Lerp(rect.uv.v0, rect.uv.v1, t0), rect.uv.u1,
                        Lerp(rect.uv.v0, rect.uv.v1, t1)};
        const SDL_FRect band{rect.x0, top, rect.x1 - rect.x0, bottom - top};
        if (!texture) {
            FillBand(band, color, blend);
        } else if (texture->uniform && Inside(uv, texture->uniformRegion)) {
            FillBand(band, Modulate(color, texture->uniformColor), blend);
        } else {
            CopyBand(band, uv, *texture, color, blend);
        }
        top = bottom;
    }
}

void Painter::FillBand(const SDL_FRect& band, SDL_Color color, Blend blend) {
    if (color.a == 0)
        return;
    // An opaque fill replaces what is below: SDL then writes the pixels without blending them.
    const bool opaque = blend == Blend::Normal && color.a == 255;
    frame_->Fill(band, color, opaque ? SDL_BLENDMODE_NONE : ToSdl(blend));
}

void Painter::CopyBand(const SDL_FRect& band, const UvRect& uv, const Texture& texture, SDL_Color color,
                       Blend blend) {
    const float w = texture.size.x, h = texture.size.y;
    // v0 is rounded down so that a band starting inside a texel row includes that row; the 0.001
    // keeps 9.9999 from falling to 9. At least one texel is taken each way: v from 0.50 to 0.52 of
    // 10 rows would otherwise span none.
    const int x0 = static_cast<int>(std::lround(uv.u0 * w)),
              y0 = static_cast<int>(std::floor(uv.v0 * h + 0.001f));
    const int x1 = std::max(x0 + 1, static_cast<int>(std::lround(uv.u1 * w)));
    const int y1 = std::max(y0 + 1, static_cast<int>(std::lround(uv.v1 * h)));
    const SDL_Rect source{x0, y0, x1 - x0, y1 - y0};
    frame_->Copy(texture.handle, source, band, color, ToSdl(blend));
}

void Painter::AddTriangles(const Texture* texture, Blend blend) {
    if (texture != texture_ || blend != blend_) {
        // Flush draws with the old texture_ and blend_, so it must run before they change. Only
        // the texture's pointer is kept, so it has to stay valid until the batch is written.
        Flush();
        texture_ = texture;
        blend_ = blend;
    }
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners_.begin(), corners_.end());
    // A fan from the first corner, right for convex polygons: five corners give (0,1,2), (0,2,3)
    // and (0,3,4), each shifted by first to point into the shared vertices_.
    for (int i = 1; i + 1 < static_cast<int>(corners_.size()); ++i) {
        indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    }
}

void Painter::Flush() {
    if (indices_.empty())
        return;
    frame_->Triangles(texture_ ? texture_->handle : nullptr, ToSdl(blend_), vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}

}  // namespace lumi
