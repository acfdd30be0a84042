#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace lumi {

// A corner of a mesh polygon: a point in a graphic's local space (y up) and the texture
// coordinate there (u to the right, v downwards, 0..1 across the texture).
struct MeshVertex {
    Vec2 position;
    Vec2 uv;
};

// A convex polygon, corners in order; drawn as a fan of triangles.
using MeshPolygon = std::vector<MeshVertex>;

// The points p with Dot(normal, p) >= offset.
struct HalfPlane {
    Vec2 normal;
    float offset = 0;
};

// A texture region, u0/v0 at its top left, u1/v1 at its bottom right.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// The rectangle as a polygon: its bottom left corner shows (u0, v1), its top right (u1, v0).
MeshPolygon QuadPolygon(const Rect& local, const UvRect& uv = {});
// The part of a convex polygon inside the half-plane, texture coordinates interpolated along
// the cut edges; empty when nothing is inside.
MeshPolygon ClipPolygon(const MeshPolygon& polygon, const HalfPlane& plane);
// Cuts every polygon of the list by the half-plane, dropping the ones left empty.
void ClipPolygons(std::vector<MeshPolygon>& polygons, const HalfPlane& plane);
// The four half-planes whose intersection is the rectangle.
std::vector<HalfPlane> RectHalfPlanes(const Rect& rect);
float PolygonArea(const MeshPolygon& polygon);

}  // namespace lumi
