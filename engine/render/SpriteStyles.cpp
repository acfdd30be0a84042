#include "engine/render/SpriteStyles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace lumi {
namespace {

enum class Shape { Fill, Outline, Shadow };

struct Recipe {
    std::string_view name;
    Shape shape = Shape::Fill;
    float radius = 0;
    float extra = 0;  // outline: stroke width; shadow: blur; fill: height of the lip below
    bool capsule = false;
    bool sliced = true;
    float topShade = 1;
    float bottomShade = 1;
};

constexpr std::array<Recipe, 7> kRecipes{{
    {"panel:rounded", Shape::Fill, 24, 0, false, true, 1.0f, 0.9f},
    {"panel:flat", Shape::Fill, 12},
    {"panel:outline", Shape::Outline, 20, 4},
    {"panel:shadow", Shape::Shadow, 24, 12},
    {"button:pill", Shape::Fill, 32, 0, true, true, 1.0f, 0.88f},
    {"button:rounded", Shape::Fill, 20, 6, false, true, 1.0f, 0.85f},
    {"shape:circle", Shape::Fill, 64, 0, false, false},
}};

const Recipe* Find(std::string_view name) {
    auto it = std::find_if(kRecipes.begin(), kRecipes.end(), [&](const Recipe& r) { return r.name == name; });
    return it == kRecipes.end() ? nullptr : &*it;
}

// Signed distance from p to a rounded box (negative inside).
float RoundedBoxDistance(Vec2 p, const Rect& box, float radius) {
    const Vec2 c = box.Center();
    const float qx = std::fabs(p.x - c.x) - (box.width / 2 - radius);
    const float qy = std::fabs(p.y - c.y) - (box.height / 2 - radius);
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

// How much of a pixel lies inside an edge at this signed distance (one pixel of smoothing).
float Coverage(float distance) {
    return Clamp01(0.5f - distance);
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

struct Pixel {
    float alpha = 0;
    float brightness = 1;
};

// One pixel of a recipe drawn in an image of the given size (pixel rows go downwards).
Pixel Shade(const Recipe& recipe, Vec2 p, Vec2 size) {
    switch (recipe.shape) {
        case Shape::Outline: {
            const float d = RoundedBoxDistance(p, {0, 0, size.x, size.y}, recipe.radius);
            const float half = recipe.extra / 2;
            return {Coverage(std::fabs(d + half) - half)};
        }
        case Shape::Shadow: {
            const float blur = recipe.extra;
            const float d =
                RoundedBoxDistance(p, {blur, blur, size.x - 2 * blur, size.y - 2 * blur}, recipe.radius);
            return {0.5f * (1 - SmoothStep(-blur, blur, d))};
        }
        case Shape::Fill:
            break;
    }
    const Rect box{0, 0, size.x, size.y};
    Pixel pixel{Coverage(RoundedBoxDistance(p, box, recipe.radius))};
    if (recipe.extra > 0) {
        // The lip: what the box, raised by the lip's height, leaves uncovered at the bottom.
        const Rect raised{0, 0, size.x, size.y - recipe.extra};
        pixel.brightness = Lerp(0.7f, 1.f, Coverage(RoundedBoxDistance(p, raised, recipe.radius)));
    }
    return pixel;
}

uint8_t Byte(float unit) {
    return static_cast<uint8_t>(std::lround(Clamp01(unit) * 255));
}

}  // namespace

bool IsCapsuleStyle(std::string_view name) {
    const Recipe* recipe = Find(name);
    return recipe && recipe->capsule;
}

int CapsuleHeightStep(float pixelHeight) {
    constexpr int kStep = 8, kLowest = 16, kHighest = 256;
    return std::clamp(static_cast<int>(std::ceil(pixelHeight / kStep)) * kStep, kLowest, kHighest);
}

std::optional<StyleImage> DrawStyle(std::string_view name, float pixelHeight) {
    const Recipe* found = Find(name);
    if (!found)
        return std::nullopt;
    Recipe recipe = *found;
    if (recipe.capsule && pixelHeight > 0)
        recipe.radius = CapsuleHeightStep(pixelHeight) / 2.f;
    const float edge = recipe.radius + (recipe.shape == Shape::Shadow ? recipe.extra : 0);
    // A sliced picture needs only its corners and a little middle to stretch.
    const int side = recipe.sliced ? static_cast<int>(std::ceil(edge)) * 2 + 2 : static_cast<int>(edge * 2);
    StyleImage style;
    style.image = RgbaImage(side, side);
    const Vec2 size{static_cast<float>(side), static_cast<float>(side)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Pixel pixel = Shade(recipe, {x + 0.5f, y + 0.5f}, size);
            uint8_t* out = style.image.At(x, y);
            out[0] = out[1] = out[2] = Byte(pixel.brightness);
            out[3] = Byte(pixel.alpha);
        }
    }
    if (recipe.sliced) {
        const float border = std::ceil(edge);
        style.borders = {border, border, border, border};
    }
    style.capsule = recipe.capsule;
    style.topShade = recipe.topShade;
    style.bottomShade = recipe.bottomShade;
    return style;
}

}  // namespace lumi
