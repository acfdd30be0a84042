/*
 * Builds rectangles as polygons and cuts convex polygons by half-planes. Position and texture
 * coordinate are interpolated together at a cut, so what remains shows the same piece of the
 * texture as before. ClipPolygons replaces its list with the result, so calls with several planes
 * add up to the planes' intersection.
 */
#include "engine/render/Mesh.h"

#include <cmath>

namespace lumi {
namespace {

// Positive inside, zero on the edge; a true distance only when the normal has length 1.
float Side(const HalfPlane& plane, Vec2 p) {
    return plane.normal.x * p.x + plane.normal.y * p.y - plane.offset;
}

MeshVertex Between(const MeshVertex& a, const MeshVertex& b, float t) {
    return {Vec2::Lerp(a.position, b.position, t), Vec2::Lerp(a.uv, b.uv, t)};
}

}  // namespace

MeshPolygon QuadPolygon(const Rect& local, const UvRect& uv) {
    const Vec2 min = local.Min(), max = local.Max();
    return {{{min.x, min.y}, {uv.u0, uv.v1}},
            {{max.x, min.y}, {uv.u1, uv.v1}},
            {{max.x, max.y}, {uv.u1, uv.v0}},
            {{min.x, max.y}, {uv.u0, uv.v0}}};
}

// Sutherland-Hodgman against one plane.
MeshPolygon ClipPolygon(const MeshPolygon& polygon, const HalfPlane& plane) {
    MeshPolygon kept;
    // Cutting a corner off a convex polygon removes one point and adds two, hence one extra place.
    kept.reserve(polygon.size() + 1);
    for (size_t i = 0; i < polygon.size(); ++i) {
        const MeshVertex& current = polygon[i];
        const MeshVertex& next = polygon[(i + 1) % polygon.size()];
        const float a = Side(plane, current.position), b = Side(plane, next.position);
        if (a >= 0)
            kept.push_back(current);
        // Exactly one of a and b is negative here, so a - b cannot be zero. With a = 3 and b = -1
        // the cut lies at t = 3 / 4 of the way to next.
        if ((a >= 0) != (b >= 0))
            kept.push_back(Between(current, next, a / (a - b)));
    }
    // A polygon that merely touches the plane leaves one or two points, which cover no area.
    if (kept.size() < 3)
        kept.clear();
    return kept;
}

void ClipPolygons(std::vector<MeshPolygon>& polygons, const HalfPlane& plane) {
    std::vector<MeshPolygon> clipped;
    clipped.reserve(polygons.size());
    for (const MeshPolygon& polygon : polygons) {
        MeshPolygon part = ClipPolygon(polygon, plane);
        if (!part.empty())
            clipped.push_back(std::move(part));
    }
    polygons = std::move(clipped);
}

std::vector<HalfPlane> RectHalfPlanes(const Rect& rect) {
    return {{{1, 0}, rect.x},
            {{-1, 0}, -(rect.x + rect.width)},
            {{0, 1}, rect.y},
            {{0, -1}, -(rect.y + rect.height)}};
}

float PolygonArea(const MeshPolygon& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i].position, b = polygon[(i + 1) % polygon.size()].position;
        twice += a.x * b.y - b.x * a.y;
    }
    // The sum's sign depends on the winding; dropping it lets corners run either way.
    return std::fabs(twice) / 2;
}

}  // namespace lumi
