#pragma once

#include <cstdint>

#include "engine/text/RgbaImage.h"

namespace lumi {

class FontLibrary;

// One glyph drawn by FreeType: grey glyphs as white with their coverage as alpha, colour
// glyphs (emoji) in their own colours scaled from the face's strike, both straight alpha.
// The bearing places the image's top left corner from the pen on the baseline (y up).
struct GlyphBitmap {
    RgbaImage image;  // empty for a glyph with no ink, such as a space
    int bearingX = 0;
    int bearingY = 0;
    bool colour = false;
};

// Draws a glyph; an unloaded face or a FreeType error gives an empty bitmap.
GlyphBitmap RenderGlyph(const FontLibrary& fonts, int face, uint32_t glyph, int pixelSize);

}  // namespace lumi
