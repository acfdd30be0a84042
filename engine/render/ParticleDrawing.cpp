/*
 * Draws particles as single-colour squares that share one sprite texture, tinted by the entry.
 */
#include <algorithm>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/GraphicDrawing.h"

namespace lumi {

void DrawParticles(DrawContext& context, const ParticleSystem& particles, const DrawEntry& entry) {
    const Color tint = TintOf(particles, entry);
    if (tint.a <= 0)
        return;
    const std::vector<ParticleQuad> quads = particles.Quads();
    if (quads.empty())
        return;
    // The texture is asked for once, at the pixel size of the largest particle; smaller ones draw
    // the same one at their own size.
    float largest = 0;
    for (const ParticleQuad& q : quads)
        largest = std::max(largest, q.size);
    const Texture* texture =
        context.textures.Sprite(particles.Config().sprite, Vec2{largest, largest} * context.view.scale);
    for (const ParticleQuad& q : quads) {
        const Color color{q.color.r * tint.r, q.color.g * tint.g, q.color.b * tint.b, q.color.a * tint.a};
        // Centre 10 and size 4 span 8 to 12.
        const Rect square{q.center.x - q.size / 2, q.center.y - q.size / 2, q.size, q.size};
        context.painter.Fill(QuadPolygon(square), Affine{}, texture, ColorRamp::Solid(color));
    }
}

}  // namespace lumi
