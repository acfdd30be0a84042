/*
 * Joins the shaped lines with their origins and the cache's atlas images into one flat list, line
 * by line.
 */
#include "engine/ui/TextGlyphs.h"

#include "engine/ui/TextBase.h"

namespace lumi {

std::vector<PlacedGlyph> PlaceGlyphs(const TextBase& text, GlyphCache& cache) {
    const ShapedText& shaped = text.Shaped();
    const std::vector<Vec2> origins = text.LineOrigins();
    std::vector<PlacedGlyph> placed;
    for (size_t line = 0; line < shaped.lines.size() && line < origins.size(); ++line) {
        for (const ShapedGlyph& g : shaped.lines[line].glyphs) {
            const AtlasGlyph& atlasGlyph = cache.Get(g.face, g.glyph, shaped.pixelSize);
            // A negative page marks a glyph with nothing to draw, so the result can hold fewer
            // entries than the shaped text.
            if (atlasGlyph.rect.page < 0)
                continue;
            // Origin (10, 20), glyph (5, 0) and bearing (1, 12) give a top left of (16, 32).
            const Vec2 pen = origins[line] + Vec2{g.x, g.y};
            placed.push_back({atlasGlyph, pen + Vec2{static_cast<float>(atlasGlyph.bearingX),
                                                     static_cast<float>(atlasGlyph.bearingY)}});
        }
    }
    return placed;
}

}  // namespace lumi
