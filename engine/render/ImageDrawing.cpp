#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/GraphicDrawing.h"
#include "engine/render/SpriteMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

namespace lumi {
namespace {

// What every effect works on: the image's polygons, where they go and in what colour.
struct ImageDraw {
    std::vector<MeshPolygon> mesh;
    SpriteLayout layout;
    Affine toScreen;
    Color tint;
    Vec2 pixels;  // the image's size in output pixels
};

ColorRamp Shaded(Color tint, const Texture* texture, const Rect& area) {
    if (!texture || (texture->topShade == 1 && texture->bottomShade == 1))
        return ColorRamp::Solid(tint);
    auto shade = [&](float s) { return Color{tint.r * s, tint.g * s, tint.b * s, tint.a}; };
    return {shade(texture->bottomShade), shade(texture->topShade), area.y, area.y + area.height};
}

Color Gray(Color c, float amount) {
    const float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return Color::Lerp(c, {luminance, luminance, luminance, c.a}, Clamp01(amount));
}

void Paint(DrawContext& context, const ImageDraw& draw, const Texture* texture, Color tint) {
    context.painter.Fill(draw.mesh, draw.toScreen, texture, Shaded(tint, texture, draw.layout.area));
}

// "grayscale": the picture's grey tones, blended in by _GrayscaleAmount (default 1).
void DrawGrayscale(DrawContext& context, const ImageDraw& draw, const Image& image,
                   const Material& material) {
    const float amount = Clamp01(material.GetFloat("_GrayscaleAmount", 1));
    const Texture* plain = context.textures.Sprite(image.Sprite(), draw.pixels);
    if (!plain) {
        Paint(context, draw, nullptr, Gray(draw.tint, amount));
        return;
    }
    const Texture* gray = context.textures.Sprite(image.Sprite(), draw.pixels, TextureVariant::Gray);
    if (amount < 1)
        Paint(context, draw, plain, draw.tint);
    if (amount > 0) {
        Color over = Gray(draw.tint, 1);
        if (amount < 1)
            over.a *= amount;
        Paint(context, draw, gray, over);
    }
}

// "shine": a diagonal band of light crossing the picture (its shape only). _ShineLocation
// (0..1) places the band; without it the band sweeps by itself, _ShineSpeed sweeps a second
// (default 0.5) with a rest between sweeps. _ShineWidth is a share of the diagonal (default
// 0.25), _ShineStrength how much light it adds (default 0.6).
void DrawShine(DrawContext& context, const ImageDraw& draw, const Image& image, const Material& material) {
    constexpr float kRest = 0.5f;  // of a sweep's length, between sweeps
    const float width = std::max(0.01f, material.GetFloat("_ShineWidth", 0.25f));
    const float strength = Clamp01(material.GetFloat("_ShineStrength", 0.6f));
    const float location = material.HasFloat("_ShineLocation")
                               ? material.GetFloat("_ShineLocation")
                               : static_cast<float>(std::fmod(
                                     Time::GameTime() * material.GetFloat("_ShineSpeed", 0.5f), 1 + kRest));
    const Rect& a = draw.layout.area;
    // s = ((x - a.x) / a.width + (y - a.y) / a.height) / 2 runs from 0 to 1 across the diagonal.
    const Vec2 gradient{1 / (2 * a.width), 1 / (2 * a.height)};
    const float base = (a.x / a.width + a.y / a.height) / 2;
    const float centre = -width / 2 + location * (1 + width);
    const Texture* silhouette =
        context.textures.Sprite(image.Sprite(), draw.pixels, TextureVariant::Silhouette);
    // Two layers, the inner one narrower, for a softer edge.
    for (float share : {1.f, 0.5f}) {
        std::vector<MeshPolygon> band = draw.mesh;
        ClipPolygons(band, {gradient, centre - width * share / 2 + base});
        ClipPolygons(band, {-gradient, -(centre + width * share / 2 + base)});
        context.painter.Fill(band, draw.toScreen, silhouette,
                             ColorRamp::Solid({1, 1, 1, strength / 2 * draw.tint.a}), Blend::Additive);
    }
}

// "breathing": the picture stretches up from its bottom edge by _BreathScale (1 at rest, its width
// easing the other way) and sways: it leans by _BendRotation degrees, counter-clockwise, about the
// height _BendPivotY (a share of its height, default 0.5), which stays in place.
void Breathe(ImageDraw& draw, const Material& material) {
    const Rect& area = draw.layout.area;
    const float scale = std::max(0.01f, material.GetFloat("_BreathScale", 1));
    const float widthScale = 1 / std::sqrt(scale);
    const float centre = area.x + area.width / 2;
    const float pivot = area.y + area.height * scale * Clamp01(material.GetFloat("_BendPivotY", 0.5f));
    const float lean = -std::tan(material.GetFloat("_BendRotation") * std::numbers::pi_v<float> / 180);
    for (MeshPolygon& polygon : draw.mesh) {
        for (MeshVertex& vertex : polygon) {
            Vec2& p = vertex.position;
            p.x = centre + (p.x - centre) * widthScale;
            p.y = area.y + (p.y - area.y) * scale;
            p.x += lean * (p.y - pivot);
        }
    }
}

// "reveal": _RevealTex shows through the picture as _Progress goes from 0 to 1, in the order of
// _MaskTex's brightness (darkest first) or, without a mask, from the bottom up.
const Texture* RevealTexture(DrawContext& context, const Image& image, const Material& material,
                             Vec2 pixels) {
    return context.textures.Reveal(image.Sprite(), material.GetTexture("_RevealTex"),
                                   material.GetTexture("_MaskTex"), material.GetFloat("_Progress"), pixels);
}

}  // namespace

void DrawImage(DrawContext& context, const Image& image, const DrawEntry& entry) {
    ImageDraw draw;
    draw.tint = TintOf(image, entry);
    if (draw.tint.a <= 0)
        return;
    draw.toScreen = image.Rect().LocalToWorld();
    draw.pixels = image.Rect().Size() * context.PixelsPerUnit(draw.toScreen);

    const Material* material = image.GetMaterial();
    const std::string& effect = material ? material->Effect() : std::string();
    const Texture* texture = effect == "reveal" ? RevealTexture(context, image, *material, draw.pixels)
                                                : context.textures.Sprite(image.Sprite(), draw.pixels);
    draw.layout = LayoutFor(image, texture ? texture->size : Vec2{},
                            texture ? texture->borders : SliceBorders{}, texture && texture->capsule);
    draw.mesh = BuildSpriteMesh(draw.layout);
    if (draw.mesh.empty())
        return;
    if (effect == "breathing")
        Breathe(draw, *material);

    if (effect == "grayscale") {
        DrawGrayscale(context, draw, image, *material);
        return;
    }
    Paint(context, draw, texture, draw.tint);
    if (effect == "shine") {
        DrawShine(context, draw, image, *material);
    } else if (!effect.empty() && effect != "reveal" && effect != "breathing") {
        context.warnings.Warn("effect:" + effect,
                              "[Render] Unknown material effect '" + effect + "'; drawn without it");
    }
}

}  // namespace lumi
