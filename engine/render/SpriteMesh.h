#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Image.h"

namespace lumi {

// How a picture is laid over an image's rectangle: where, how it is sliced and how much of it
// the fill shows.
struct SpriteLayout {
    Rect area;                   // the local rectangle the picture covers
    Vec2 textureSize;            // pixels; zero for a plain colour
    SliceBorders sourceBorders;  // the texture's fixed edges in its pixels; zero: stretched whole
    SliceBorders targetBorders;  // how large those edges are drawn, in local units
    FillMethod fill = FillMethod::None;
    FillOrigin origin = FillOrigin::Left;
    float amount = 1;
    bool clockwise = true;
};

// The layout of an image: its draw rectangle (with PreserveAspect), its fill, and the slicing
// of a texture that has fixed edges. Target edges are the image's own borders when it is sliced
// and has some, else the texture's; capsule textures get edges of half the shorter side.
SpriteLayout LayoutFor(const Image& image, Vec2 textureSize, SliceBorders textureBorders, bool capsule);

// The polygons that draw the layout: one quad, or nine for a sliced texture (edges shrunk
// evenly when the area is smaller than they are), cut by the fill. Horizontal and vertical
// fills keep the part of the area from the origin; a radial fill sweeps from the middle of
// the origin's edge, clockwise or not, through amount * 360 degrees.
std::vector<MeshPolygon> BuildSpriteMesh(const SpriteLayout& layout);

}  // namespace lumi
