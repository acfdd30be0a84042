/*
 * Parses hex colour text, and builds and inverts the 2D transforms declared in Math.h.
 */
#include "engine/core/Math.h"

#include <cstdio>
#include <cstring>
#include <numbers>

namespace lumi {

Color Color::FromHex(const char* hex) {
    if (!hex || hex[0] != '#')
        return White();
    size_t len = std::strlen(hex + 1);
    unsigned r = 255, g = 255, b = 255, a = 255;
    if (len == 6) {
        if (std::sscanf(hex + 1, "%02x%02x%02x", &r, &g, &b) != 3)
            return White();
    } else if (len == 8) {
        if (std::sscanf(hex + 1, "%02x%02x%02x%02x", &r, &g, &b, &a) != 4)
            return White();
    } else {
        return White();
    }
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

// The result scales first, then rotates counter-clockwise, then translates: 90 degrees with scale
// (2, 3) gives a=0, b=2, c=-3, d=0, up to rounding.
Affine Affine::Compose(Vec2 translation, float rotationDegrees, Vec2 scale) {
    float radians = rotationDegrees * std::numbers::pi_v<float> / 180.f;
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

bool Affine::Invert(Affine& out) const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f)
        return false;
    float inv = 1.f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    // Uses the inverse linear part just written to out, so it must follow those lines; scale 2
    // with tx=10 gives out.a=0.5 and out.tx=-5.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

}  // namespace lumi
