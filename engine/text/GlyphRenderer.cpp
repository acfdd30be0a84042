/*
 * Loads and renders one glyph through FreeType and turns its bitmap into straight-alpha RGBA. The
 * bitmap's pixel format picks the path: coverage becomes the alpha of a white image, while BGRA is
 * reordered, scaled from the strike and unpremultiplied.
 */
#include "engine/text/GlyphRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"

namespace lumi {
namespace {

RgbaImage FromCoverage(const FT_Bitmap& bitmap) {
    RgbaImage image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < image.height; ++y) {
        // Pitch is the distance in bytes between rows, which may include padding, so it is used
        // instead of the width.
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < image.width; ++x) {
            const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
            // Mono bitmaps pack eight pixels to a byte, highest bit first: x = 10 is byte 1
            // shifted right by 5. The bit becomes 0 or 255.
            const uint8_t coverage = mono ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255 : row[x];
            uint8_t* out = image.At(x, y);
            out[0] = out[1] = out[2] = 255;
            out[3] = coverage;
        }
    }
    return image;
}

// FreeType's BGRA is premultiplied; this keeps it premultiplied, in RGBA order.
RgbaImage FromBgra(const FT_Bitmap& bitmap) {
    RgbaImage image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* in = row + x * 4;
            uint8_t* out = image.At(x, y);
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = in[3];
        }
    }
    return image;
}

GlyphBitmap ColourGlyph(const FT_GlyphSlot slot, float scale) {
    GlyphBitmap result;
    result.colour = true;
    RgbaImage strike = FromBgra(slot->bitmap);
    // A strike 136 wide at scale 0.25 becomes 34; very small results are held at one pixel.
    const int width = std::max(1, static_cast<int>(std::lround(strike.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(strike.height * scale)));
    // Resampled while still premultiplied, so the colour of transparent pixels does not bleed into
    // the edges.
    result.image = ResamplePremultiplied(strike, width, height);
    Unpremultiply(result.image);
    // Bearings are in strike pixels and need the same scale as the image.
    result.bearingX = static_cast<int>(std::lround(slot->bitmap_left * scale));
    result.bearingY = static_cast<int>(std::lround(slot->bitmap_top * scale));
    return result;
}

}  // namespace

GlyphBitmap RenderGlyph(const FontLibrary& fonts, int face, uint32_t glyph, int pixelSize) {
    FT_Face ft = fonts.Prepare(face, pixelSize);
    if (!ft || pixelSize <= 0)
        return {};
    const bool colour = fonts.IsColour(face);
    // Colour bitmaps are only delivered as BGRA when FT_LOAD_COLOR is set. The light target hints
    // outlines vertically and leaves their horizontal shape alone.
    const FT_Int32 flags = colour ? FT_LOAD_COLOR : FT_LOAD_TARGET_LIGHT;
    // For a glyph that loads as a bitmap, the render call succeeds without changing it.
    if (FT_Load_Glyph(ft, glyph, flags) != 0 || FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        Log::Warning("[Text] FreeType could not draw glyph " + std::to_string(glyph) + " of the " +
                     fonts.Spec(face).name + " face");
        return {};
    }
    // The slot belongs to the face and is overwritten by the next load, so both paths copy its
    // pixels before returning.
    const FT_GlyphSlot slot = ft->glyph;
    // A space ends here, without a warning.
    if (slot->bitmap.width == 0 || slot->bitmap.rows == 0)
        return {};
    switch (slot->bitmap.pixel_mode) {
        case FT_PIXEL_MODE_BGRA:
            return ColourGlyph(slot, fonts.ScaleFor(face, pixelSize));
        case FT_PIXEL_MODE_GRAY:
        case FT_PIXEL_MODE_MONO:
            return {FromCoverage(slot->bitmap), slot->bitmap_left, slot->bitmap_top, false};
        default:
            Log::Warning("[Text] Glyph " + std::to_string(glyph) + " of the " + fonts.Spec(face).name +
                         " face has an unsupported pixel format");
            return {};
    }
}

}  // namespace lumi
