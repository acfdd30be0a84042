/*
 * Checks the way from text to pixels: the shaper picks a face and glyph, the cache draws that
 * glyph into its atlas once per size, and Stats reads the pixels back to tell white coverage from
 * real colour. Glyphs without ink take no atlas room. The last two cases draw an emoji straight
 * into an image of its own, without the cache.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/text/EmojiImage.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextShaper.h"

namespace lumi {
namespace {

struct PixelStats {
    int inked = 0;
    int notWhite = 0;  // inked pixels whose colour is not white
    int coloured = 0;  // inked pixels whose channels differ (not grey)
};

// Counts only pixels with a non-zero alpha, so the transparent surroundings don't affect the
// colour counts. The rectangle must lie on an existing page; callers check its page index first.
PixelStats Stats(const GlyphAtlas& atlas, const AtlasRect& rect) {
    PixelStats stats;
    const AtlasPage& page = atlas.Page(rect.page);
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        for (int x = rect.x; x < rect.x + rect.width; ++x) {
            // Rows are as long as the page, not the rectangle, with four bytes to a pixel.
            const uint8_t* p = &page.pixels[(static_cast<size_t>(y) * page.width + x) * 4];
            if (p[3] == 0)
                continue;
            ++stats.inked;
            stats.notWhite += p[0] != 255 || p[1] != 255 || p[2] != 255;
            stats.coloured += p[0] != p[1] || p[1] != p[2];
        }
    }
    return stats;
}

class GlyphCacheTest : public ::testing::Test {
protected:
    // The result points into held_, which the next call replaces, so finish with one glyph before
    // asking for another. at() throws if the text gave no line or no glyph.
    const ShapedGlyph& FirstGlyph(const std::string& text, int size) {
        held_ = shaper_.Shape(text, size, TextDirection::Rtl);
        return held_->lines.at(0).glyphs.at(0);
    }

    FontLibrary& fonts_ = FontLibrary::Shared();
    // The shaper and the cache are built from fonts_, so they must stay declared after it.
    TextShaper shaper_{fonts_};
    GlyphCache cache_{fonts_};
    std::shared_ptr<const ShapedText> held_;
};

TEST_F(GlyphCacheTest, GreyGlyphsAreWhiteWithCoverage) {
    const ShapedGlyph& beh = FirstGlyph("\u0628", 32);
    const AtlasGlyph& drawn = cache_.Get(beh.face, beh.glyph, 32);
    ASSERT_EQ(drawn.rect.page, 0);
    EXPECT_FALSE(drawn.colour);
    const PixelStats stats = Stats(cache_.Atlas(), drawn.rect);
    EXPECT_GT(stats.inked, 20);
    // The shape is carried by alpha alone; the colour channels stay at 255.
    EXPECT_EQ(stats.notWhite, 0);
    EXPECT_GT(drawn.bearingY, 0);  // beh sits on the baseline, its image reaches above it
}

TEST_F(GlyphCacheTest, ColourEmojiKeepTheirColoursAtTheWantedSize) {
    const ShapedGlyph& bolt = FirstGlyph("\U0001F529", 32);
    // If the shaper had chosen a grey face, the colour checks below would test the wrong thing.
    ASSERT_TRUE(fonts_.IsColour(bolt.face));
    const AtlasGlyph& drawn = cache_.Get(bolt.face, bolt.glyph, 32);
    ASSERT_GE(drawn.rect.page, 0);
    EXPECT_TRUE(drawn.colour);
    EXPECT_GT(Stats(cache_.Atlas(), drawn.rect).coloured, 50);
    // Scaled from the face's large strike down to about the text's size.
    EXPECT_LE(drawn.rect.width, 48);
    EXPECT_GE(drawn.rect.width, 24);
}

TEST_F(GlyphCacheTest, DrawsEachGlyphOncePerSize) {
    const ShapedGlyph& beh = FirstGlyph("\u0628", 32);
    const AtlasGlyph& first = cache_.Get(beh.face, beh.glyph, 32);
    const uint64_t version = cache_.Atlas().Version();
    const AtlasGlyph& again = cache_.Get(beh.face, beh.glyph, 32);
    // Equal addresses mean the same stored entry, and the unchanged version shows that nothing was
    // drawn again.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(cache_.Atlas().Version(), version);
    const AtlasGlyph& larger = cache_.Get(beh.face, beh.glyph, 64);
    // first is read after another glyph was added, so entries must keep their place as the cache
    // grows.
    EXPECT_GT(larger.rect.height, first.rect.height);
    EXPECT_EQ(cache_.Count(), 2u);
}

TEST_F(GlyphCacheTest, SpacesTakeNoAtlasRoom) {
    const ShapedGlyph& space = FirstGlyph(" ", 32);
    // Page -1 marks a glyph without an image. Not even a first page is created for it.
    EXPECT_EQ(cache_.Get(space.face, space.glyph, 32).rect.page, -1);
    EXPECT_EQ(cache_.Atlas().PageCount(), 0);
}

TEST(EmojiImage, DrawsAnEmojiCentredInASquare) {
    const RgbaImage picture = RasterizeEmoji("\U0001F529", 64);
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 64);
    EXPECT_GT(picture.At(32, 32)[3], 0);
    // The bounds start inside out, so the first inked pixel sets all four.
    int coloured = 0, left = 64, right = 0, top = 64, bottom = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const uint8_t* p = picture.At(x, y);
            if (p[3] == 0)
                continue;
            coloured += p[0] != p[1] || p[1] != p[2];
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_GT(coloured, 100);
    // The ink fills the square along its longer side and is centred along the other.
    EXPECT_TRUE((left <= 1 && right >= 62) || (top <= 1 && bottom >= 62));
    // Centred ink has first and last columns that add up to 63, such as 10 and 53. The tolerance
    // of 3 allows a shift of about one and a half pixels.
    EXPECT_NEAR(left + right, 63, 3);
    EXPECT_NEAR(top + bottom, 63, 3);
}

TEST(EmojiImage, NothingToDrawIsEmptyAndWarns) {
    LogCapture log;
    EXPECT_TRUE(RasterizeEmoji("", 64).Empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "picture"));
}

}  // namespace
}  // namespace lumi
