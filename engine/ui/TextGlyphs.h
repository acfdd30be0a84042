#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/text/GlyphCache.h"

namespace lumi {

class TextBase;

// One glyph of a text with ink, as it is drawn: its image in the atlas and where the image's top
// left corner falls in the text's local space (y up).
struct PlacedGlyph {
    AtlasGlyph glyph;
    Vec2 topLeft;
};

// Every glyph of the text that has ink, in the cache's atlas, placed on the text's lines: what the
// renderer draws and the scene dump measures.
std::vector<PlacedGlyph> PlaceGlyphs(const TextBase& text, GlyphCache& cache);

}  // namespace lumi
