#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lumi {

// Where an image sits in the atlas, in pixels of its page (origin top left, rows downwards).
struct AtlasRect {
    int page = -1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One RGBA8 page, rows top to bottom with no gaps. version changes whenever its pixels or
// size change, so a renderer uploads the page again when the version it holds is stale.
struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    uint64_t version = 0;
};

// A CPU atlas of small RGBA8 images packed in rows (shelves). A full page doubles in size up
// to maxSize; past that a new page is started. Pixel positions of placed images never move.
class GlyphAtlas {
public:
    struct Options {
        int initialSize = 256;
        int maxSize = 2048;
        int padding = 1;  // transparent pixels between images, so filtering does not bleed
    };

    GlyphAtlas() : GlyphAtlas(Options{}) {}
    explicit GlyphAtlas(Options options);

    // Copies a width x height RGBA8 image (tightly packed rows) in. Nothing when it cannot fit
    // a page of maxSize.
    std::optional<AtlasRect> Insert(int width, int height, std::span<const uint8_t> rgba);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const AtlasPage& Page(int index) const { return pages_[index].page; }
    // Changes whenever any page changes.
    uint64_t Version() const { return version_; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;  // next free column
    };
    struct PageState {
        AtlasPage page;
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
    };

    std::optional<AtlasRect> Place(int pageIndex, int width, int height);
    bool Grow(PageState& state);
    void AddPage(int width, int height);
    void Blit(PageState& state, const AtlasRect& rect, std::span<const uint8_t> rgba);

    Options options_;
    std::vector<PageState> pages_;
    uint64_t version_ = 0;
};

}  // namespace lumi
