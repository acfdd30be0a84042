#pragma once

#include <optional>
#include <string_view>

#include "engine/text/RgbaImage.h"
#include "engine/ui/Image.h"

namespace lumi {

// Panels, buttons and shapes drawn in code, for these sprite names:
//   "panel:rounded"   rounded rectangle, 24 px corners, lighter at the top than at the bottom
//   "panel:flat"      rounded rectangle, 12 px corners, one even tone
//   "panel:outline"   the border alone of a rounded rectangle: 20 px corners, 4 px stroke
//   "panel:shadow"    a soft, blurred rounded rectangle at half opacity, for drop shadows
//   "button:pill"     a capsule: its corners are always half its shorter side
//   "button:rounded"  rounded rectangle, 20 px corners, lighter at the top, a darker lip below
//   "shape:circle"    a filled disc (an ellipse when the rectangle is not square)
// They are white and grey with soft edges, so the image's colour tints them. All but the circle
// are nine-sliced: corners keep their size (shrunk only when the rectangle is too small for them),
// edges and middle stretch. A gradient is given as shades, applied across the whole rectangle.
struct StyleImage {
    RgbaImage image;        // straight alpha
    SliceBorders borders;   // fixed edges, in pixels of the image (and drawn 1:1)
    bool capsule = false;   // edges follow the rectangle: half its shorter side
    float topShade = 1;     // brightness at the top of the rectangle...
    float bottomShade = 1;  // ...and at the bottom, blended in between
};

bool IsCapsuleStyle(std::string_view name);
// The picture of a style; none for a name that is not one of the above. A capsule is drawn for
// the height in pixels it will be shown at (rounded to a few steps), so it needs little scaling;
// other styles ignore the height.
std::optional<StyleImage> DrawStyle(std::string_view name, float pixelHeight = 0);
// The height a capsule is drawn for, given the height it is shown at.
int CapsuleHeightStep(float pixelHeight);

}  // namespace lumi
