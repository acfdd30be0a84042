#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/text/GlyphAtlas.h"

namespace lumi {
namespace {

// A solid image whose every pixel is (tag, tag, tag, 255).
std::vector<uint8_t> Solid(int width, int height, uint8_t tag) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, tag);
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return pixels;
}

bool Overlap(const AtlasRect& a, const AtlasRect& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Every pixel of the rectangle on its page carries the tag.
bool Holds(const GlyphAtlas& atlas, const AtlasRect& rect, uint8_t tag) {
    const AtlasPage& page = atlas.Page(rect.page);
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        for (int x = rect.x; x < rect.x + rect.width; ++x) {
            if (page.pixels[(static_cast<size_t>(y) * page.width + x) * 4] != tag)
                return false;
        }
    }
    return true;
}

class GlyphAtlasTest : public ::testing::Test {
protected:
    AtlasRect Add(int width, int height) {
        const auto tag = static_cast<uint8_t>(placed_.size() + 1);
        auto rect = atlas_.Insert(width, height, Solid(width, height, tag));
        EXPECT_TRUE(rect.has_value());
        placed_.push_back(rect.value_or(AtlasRect{}));
        return placed_.back();
    }
    // Every image placed so far is inside its page, apart from the others and unchanged.
    void ExpectIntact() {
        for (size_t i = 0; i < placed_.size(); ++i) {
            const AtlasRect& r = placed_[i];
            ASSERT_GE(r.page, 0);
            const AtlasPage& page = atlas_.Page(r.page);
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.width, page.width);
            EXPECT_LE(r.y + r.height, page.height);
            EXPECT_TRUE(Holds(atlas_, r, static_cast<uint8_t>(i + 1))) << "image " << i;
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(r, placed_[j])) << i << " and " << j;
        }
    }

    GlyphAtlas atlas_{{.initialSize = 32, .maxSize = 64, .padding = 1}};
    std::vector<AtlasRect> placed_;
};

TEST_F(GlyphAtlasTest, PacksImagesInRowsWithoutOverlap) {
    const AtlasRect a = Add(10, 10);
    const AtlasRect b = Add(10, 8);
    const AtlasRect c = Add(5, 12);
    EXPECT_EQ(atlas_.PageCount(), 1);
    EXPECT_EQ(a.y, b.y);  // the shorter image shares the first row
    EXPECT_GT(c.y, a.y);  // the taller one opens a row of its own
    EXPECT_GE(b.x, a.x + a.width + 1);
    ExpectIntact();
}

TEST_F(GlyphAtlasTest, GrowsAFullPageThenStartsAnother) {
    // 9-pixel images with 1 pixel of padding: 3 x 3 fill a 32-pixel page, 6 x 6 a 64-pixel one.
    for (int i = 0; i < 9; ++i)
        Add(9, 9);
    EXPECT_EQ(atlas_.PageCount(), 1);
    EXPECT_EQ(atlas_.Page(0).width, 32);
    const uint64_t before = atlas_.Page(0).version;
    Add(9, 9);
    EXPECT_EQ(atlas_.PageCount(), 1);
    EXPECT_EQ(atlas_.Page(0).width, 64);
    EXPECT_EQ(atlas_.Page(0).height, 64);
    EXPECT_GT(atlas_.Page(0).version, before);
    while (atlas_.PageCount() == 1)
        Add(9, 9);
    EXPECT_EQ(placed_.size(), 37u);
    EXPECT_EQ(placed_.back().page, 1);
    ExpectIntact();
}

TEST_F(GlyphAtlasTest, RefusesImagesLargerThanAPage) {
    LogCapture log;
    EXPECT_FALSE(atlas_.Insert(64, 10, Solid(64, 10, 1)).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "64x10"));
    EXPECT_TRUE(atlas_.Insert(62, 62, Solid(62, 62, 1)).has_value());
}

TEST_F(GlyphAtlasTest, VersionChangesOnlyWhenPixelsDo) {
    Add(4, 4);
    const uint64_t version = atlas_.Version();
    EXPECT_EQ(atlas_.Version(), version);
    Add(4, 4);
    EXPECT_GT(atlas_.Version(), version);
}

}  // namespace
}  // namespace lumi
