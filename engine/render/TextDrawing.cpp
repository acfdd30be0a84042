/*
 * Draws a text as one textured quad per placed glyph, all under the text's single local-to-world
 * transform. Glyph placement comes first because it can change the atlas; only then are page
 * textures fetched and quads handed to the painter.
 */
#include <vector>

#include "engine/render/GraphicDrawing.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/TextGlyphs.h"

namespace lumi {

void DrawText(DrawContext& context, const TextBase& text, const DrawEntry& entry) {
    const Color tint = TintOf(text, entry);
    if (tint.a <= 0 || text.GetText().empty())
        return;
    GlyphCache& cache = GlyphCache::Shared();
    // Looked up before anything is drawn: new glyphs may grow a page, which replaces its texture.
    const std::vector<PlacedGlyph> placed = PlaceGlyphs(text, cache);
    const GlyphAtlas& atlas = cache.Atlas();
    // Fetching a page below may rewrite its texture in place, so quads already queued are flushed
    // while the texture still holds the pixels they were made for.
    if (atlas.Version() != context.atlasVersion) {
        context.painter.Flush();
        context.atlasVersion = atlas.Version();
    }
    const Affine toScreen = text.Rect().LocalToWorld();
    for (const PlacedGlyph& p : placed) {
        const AtlasRect& r = p.glyph.rect;
        const Texture* page = context.textures.AtlasPage(atlas, r.page);
        if (!page)
            continue;
        const AtlasPage& pixels = atlas.Page(r.page);
        const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
        const UvRect uv{r.x / static_cast<float>(pixels.width), r.y / static_cast<float>(pixels.height),
                        (r.x + r.width) / static_cast<float>(pixels.width),
                        (r.y + r.height) / static_cast<float>(pixels.height)};
        // Colour glyphs (emoji) keep their own colours; the others take the text's.
        const Color color = p.glyph.colour ? Color::White().WithAlpha(tint.a) : tint;
        // Local y grows upwards and topLeft is the upper corner, so the quad's origin lies one
        // glyph height below it.
        context.painter.Fill(QuadPolygon({p.topLeft.x, p.topLeft.y - h, w, h}, uv), toScreen, page,
                             ColorRamp::Solid(color));
    }
}

}  // namespace lumi
