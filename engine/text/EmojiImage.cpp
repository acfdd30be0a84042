/*
 * Shapes the text once at the target size to learn which faces it uses, then again at the size it
 * will be drawn. The glyphs of the first line are blended in premultiplied alpha on an oversized
 * canvas, cropped to their ink, resampled once and centred in the square. Straight alpha returns
 * only at the end, after all blending.
 */
#include "engine/text/EmojiImage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphRenderer.h"
#include "engine/text/TextShaper.h"

namespace lumi {
namespace {

// Right and bottom are exclusive, so a single pixel at (5, 7) is {5, 7, 6, 8}.
struct Ink {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
};

// The pixel size to draw at: an emoji face's strike when the text uses one, else the target.
int RenderSize(const FontLibrary& fonts, const ShapedText& probe, int size) {
    // Needs at least one line, which the caller checks first. The first colour glyph decides the
    // size for the whole text.
    for (const ShapedGlyph& glyph : probe.lines.front().glyphs) {
        if (fonts.IsColour(glyph.face))
            return fonts.NativeSize(glyph.face);
    }
    return size;
}

RgbaImage Crop(const RgbaImage& image, const Ink& ink) {
    RgbaImage out(ink.right - ink.left, ink.bottom - ink.top);
    for (int y = 0; y < out.height; ++y) {
        std::copy_n(image.At(ink.left, ink.top + y), out.width * 4, out.At(0, y));
    }
    return out;
}

Ink InkBounds(const RgbaImage& image) {
    // Starts inside out, so an image with no visible pixel keeps right at 0 and counts as empty.
    Ink ink{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y)[3] == 0)
                continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                   std::max(ink.bottom, y + 1)};
        }
    }
    return ink;
}

}  // namespace

RgbaImage RasterizeEmoji(TextShaper& shaper, std::string_view text, int size) {
    if (size <= 0)
        return {};
    const FontLibrary& fonts = shaper.Fonts();
    auto probe = shaper.Shape(std::string(text), size);
    if (probe->lines.empty() || probe->lines.front().glyphs.empty()) {
        Log::Warning("[Text] Nothing to draw for the picture \"" + std::string(text) + "\"");
        return {};
    }
    const int renderSize = RenderSize(fonts, *probe, size);
    auto shaped = shaper.Shape(std::string(text), renderSize);
    const ShapedLine& line = shaped->lines.front();

    // Draw the first line on a canvas with room above and below the baseline, then crop to ink.
    const int margin = renderSize;
    // With a render size of 100 the canvas is 300 high and the baseline is at row 200, leaving 200
    // rows above and 100 below.
    const int baseline = 2 * margin;
    RgbaImage canvas(static_cast<int>(std::ceil(line.width)) + 2 * margin, 3 * margin);
    for (const ShapedGlyph& glyph : line.glyphs) {
        GlyphBitmap bitmap = RenderGlyph(fonts, glyph.face, glyph.glyph, renderSize);
        if (bitmap.image.Empty())
            continue;
        Premultiply(bitmap.image);
        const int x = margin + static_cast<int>(std::lround(glyph.x)) + bitmap.bearingX;
        // Glyph offsets and bearings point up while rows run down, hence the subtractions.
        const int y = baseline - static_cast<int>(std::lround(glyph.y)) - bitmap.bearingY;
        CompositePremultiplied(canvas, bitmap.image, x, y);
    }
    const Ink ink = InkBounds(canvas);
    if (ink.Empty())
        return {};
    const RgbaImage cropped = Crop(canvas, ink);

    // The longer side becomes size: a 120x60 crop at size 40 turns into 40x20 and is placed at (0,
    // 10).
    const float scale =
        static_cast<float>(size) / static_cast<float>(std::max(cropped.width, cropped.height));
    // A very thin crop could round to 0, so at least one pixel is kept.
    const int width = std::clamp(static_cast<int>(std::lround(cropped.width * scale)), 1, size);
    const int height = std::clamp(static_cast<int>(std::lround(cropped.height * scale)), 1, size);
    const RgbaImage fitted = ResamplePremultiplied(cropped, width, height);
    RgbaImage picture(size, size);
    CompositePremultiplied(picture, fitted, (size - width) / 2, (size - height) / 2);
    Unpremultiply(picture);
    return picture;
}

RgbaImage RasterizeEmoji(std::string_view text, int size) {
    return RasterizeEmoji(TextShaper::Shared(), text, size);
}

}  // namespace lumi
