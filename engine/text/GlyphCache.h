#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/text/GlyphAtlas.h"

namespace lumi {

class FontLibrary;

// A glyph as the renderer draws it: its image in the atlas (page -1 when it has no ink) and
// the offset of the image's top left corner from the pen on the baseline, y up, in pixels.
struct AtlasGlyph {
    AtlasRect rect;
    int bearingX = 0;
    int bearingY = 0;
    bool colour = false;
};

// Draws glyphs into an atlas the first time they are asked for, keyed by face, glyph and
// pixel size. A renderer walks a ShapedText, asks Get for each glyph, uploads the atlas pages
// whose version changed and draws one quad a glyph.
class GlyphCache {
public:
    // The process-wide cache over FontLibrary::Shared(), with its own atlas.
    static GlyphCache& Shared();

    GlyphCache(const FontLibrary& fonts, GlyphAtlas::Options options = {});

    const AtlasGlyph& Get(int face, uint32_t glyph, int pixelSize);
    const GlyphAtlas& Atlas() const { return atlas_; }
    size_t Count() const { return glyphs_.size(); }

private:
    struct Key {
        int face;
        uint32_t glyph;
        int pixelSize;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    const FontLibrary& fonts_;
    GlyphAtlas atlas_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
};

}  // namespace lumi
