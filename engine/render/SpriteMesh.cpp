/*
 * Turns an image's settings and a texture's measurements into textured polygons in local units.
 * LayoutFor gathers them into a SpriteLayout, and BuildSpriteMesh works from that struct alone,
 * first cutting the area into quads and then clipping those to the filled part. Slicing uses the
 * full area, so a partial fill hides some of the picture instead of squeezing its borders.
 */
#include "engine/render/SpriteMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lumi {
namespace {

bool HasBorders(const SliceBorders& b) {
    return b.left > 0 || b.right > 0 || b.bottom > 0 || b.top > 0;
}

// Fixed edges that do not fit the length are shrunk together.
std::array<float, 2> FitEdges(float low, float high, float length) {
    // Edges of 24 and 24 over a length of 30 get the factor 30 / 48 = 0.625 and become 15 and 15,
    // which leaves no middle.
    const float sum = low + high;
    const float factor = sum > length && sum > 0 ? length / sum : 1;
    return {low * factor, high * factor};
}

std::vector<MeshPolygon> Slices(const SpriteLayout& layout) {
    const Rect& a = layout.area;
    const bool sliced =
        HasBorders(layout.sourceBorders) && layout.textureSize.x > 0 && layout.textureSize.y > 0;
    if (!sliced)
        return {QuadPolygon(a)};

    const SliceBorders& source = layout.sourceBorders;
    const auto [left, right] = FitEdges(layout.targetBorders.left, layout.targetBorders.right, a.width);
    const auto [bottom, top] = FitEdges(layout.targetBorders.bottom, layout.targetBorders.top, a.height);
    const Vec2 size = layout.textureSize;
    const std::array<float, 4> xs{a.x, a.x + left, a.x + a.width - right, a.x + a.width};
    const std::array<float, 4> us{0, source.left / size.x, 1 - source.right / size.x, 1};
    const std::array<float, 4> ys{a.y, a.y + bottom, a.y + a.height - top, a.y + a.height};
    // Local y grows upwards while v grows downwards, so the bottom row starts at v = 1. For the
    // same reason vs[row + 1], the cell's upper edge, goes first in the UvRect below.
    const std::array<float, 4> vs{1, 1 - source.bottom / size.y, source.top / size.y, 0};

    std::vector<MeshPolygon> quads;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Rect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            // A side without a border, or borders that use up the whole length, give cells of no
            // extent, so nine quads is the upper limit.
            if (cell.width <= 0 || cell.height <= 0)
                continue;
            quads.push_back(QuadPolygon(cell, {us[column], vs[row + 1], us[column + 1], vs[row]}));
        }
    }
    return quads;
}

Rect LinearFillRect(const SpriteLayout& layout) {
    Rect r = layout.area;
    if (layout.fill == FillMethod::Horizontal) {
        // With a width of 100 at x = 0 and an amount of 0.25, origin Right keeps x from 75 to 100;
        // any other origin keeps 0 to 25.
        const float width = r.width * layout.amount;
        if (layout.origin == FillOrigin::Right)
            r.x += r.width - width;
        r.width = width;
    } else {
        const float height = r.height * layout.amount;
        if (layout.origin == FillOrigin::Top)
            r.y += r.height - height;
        r.height = height;
    }
    return r;
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Top:
            return 90;
        case FillOrigin::Left:
            return 180;
        case FillOrigin::Bottom:
            break;
    }
    return -90;
}

Vec2 Direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

// A half-plane through the area's centre, given in the area's unit space (the area mapped onto
// [-1, 1] on both axes), taken back to local space.
HalfPlane ThroughCentre(const Rect& area, Vec2 unitNormal) {
    const Vec2 c = area.Center();
    // A unit-space point is (p - c) / half size, so dividing the normal by the half size gives the
    // same test for local points. Width and height must be above zero, which BuildSpriteMesh
    // checks first.
    const Vec2 n{unitNormal.x / (area.width / 2), unitNormal.y / (area.height / 2)};
    return {n, n.x * c.x + n.y * c.y};
}

// The sweep, cut into wedges of at most 180 degrees (each the meeting of two half-planes),
// applied to every polygon.
std::vector<MeshPolygon> RadialFill(const std::vector<MeshPolygon>& polygons, const SpriteLayout& layout) {
    const float sweep = layout.amount * 360;
    const float start = StartAngle(layout.origin);
    // The sweep as a counter-clockwise interval [from, from + sweep].
    const float from = layout.clockwise ? start - sweep : start;
    std::vector<MeshPolygon> result;
    // Two half-planes meet in a convex region, so one wedge cannot span more than 180 degrees.
    // Amount 0.75 clockwise from Top gives a sweep of 270 from -180: wedges -180 to 0 and 0 to 90,
    // leaving the upper left quarter empty.
    for (float done = 0; done < sweep; done += 180) {
        const float low = from + done, high = from + std::min(sweep, done + 180);
        const Vec2 d = Direction(low), e = Direction(high);
        std::vector<MeshPolygon> wedge = polygons;
        ClipPolygons(wedge, ThroughCentre(layout.area, {-d.y, d.x}));  // left of the low edge
        ClipPolygons(wedge, ThroughCentre(layout.area, {e.y, -e.x}));  // right of the high edge
        result.insert(result.end(), wedge.begin(), wedge.end());
    }
    return result;
}

}  // namespace

SpriteLayout LayoutFor(const Image& image, Vec2 textureSize, SliceBorders textureBorders, bool capsule) {
    const bool sliced = HasBorders(textureBorders);
    SpriteLayout layout;
    layout.area = image.DrawRect(sliced || textureSize.y <= 0 ? 0 : textureSize.x / textureSize.y);
    layout.textureSize = textureSize;
    layout.sourceBorders = textureBorders;
    // The image's own borders win even over the capsule rule. They set only how large the edges
    // are drawn; where the texture is cut still comes from textureBorders.
    if (image.Sliced() && HasBorders(image.Borders())) {
        layout.targetBorders = image.Borders();
    } else if (capsule) {
        const float half = std::min(layout.area.width, layout.area.height) / 2;
        layout.targetBorders = {half, half, half, half};
    } else {
        layout.targetBorders = textureBorders;
    }
    layout.fill = image.GetFillMethod();
    layout.origin = image.GetFillOrigin();
    layout.amount = image.FillAmount();
    layout.clockwise = image.FillClockwise();
    return layout;
}

std::vector<MeshPolygon> BuildSpriteMesh(const SpriteLayout& layout) {
    if (layout.area.width <= 0 || layout.area.height <= 0)
        return {};
    std::vector<MeshPolygon> polygons = Slices(layout);
    // Fill None ignores the amount, so this test has to come before the one that empties the mesh
    // at zero.
    if (layout.fill == FillMethod::None || layout.amount >= 1)
        return polygons;
    if (layout.amount <= 0)
        return {};
    if (layout.fill == FillMethod::Radial360)
        return RadialFill(polygons, layout);
    for (const HalfPlane& plane : RectHalfPlanes(LinearFillRect(layout)))
        ClipPolygons(polygons, plane);
    return polygons;
}

}  // namespace lumi
