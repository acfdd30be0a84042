/*
 * Looks a glyph up by its key and, on a miss, renders it, packs it into the atlas and remembers
 * the placement.
 */
#include "engine/text/GlyphCache.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphRenderer.h"

namespace lumi {

size_t GlyphCache::KeyHash::operator()(const Key& key) const {
    return (static_cast<size_t>(key.glyph) * 1000003u) ^ (static_cast<size_t>(key.pixelSize) << 20) ^
           static_cast<size_t>(key.face);
}

GlyphCache& GlyphCache::Shared() {
    // The font library is built first and so destroyed after the cache that refers to it.
    static GlyphCache cache(FontLibrary::Shared());
    return cache;
}

GlyphCache::GlyphCache(const FontLibrary& fonts, GlyphAtlas::Options options)
    : fonts_(fonts), atlas_(options) {}

const AtlasGlyph& GlyphCache::Get(int face, uint32_t glyph, int pixelSize) {
    const Key key{face, glyph, pixelSize};
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return it->second;
    const GlyphBitmap bitmap = RenderGlyph(fonts_, face, glyph, pixelSize);
    AtlasGlyph placed{{}, bitmap.bearingX, bitmap.bearingY, bitmap.colour};
    if (!bitmap.image.Empty()) {
        if (auto rect = atlas_.Insert(bitmap.image.width, bitmap.image.height, bitmap.image.pixels))
            placed.rect = *rect;
    }
    // Glyphs without an image are stored too, with page -1, so they are not rendered again.
    // References returned earlier survive later insertions, as unordered_map does not move its
    // elements.
    return glyphs_.emplace(key, placed).first->second;
}

}  // namespace lumi
