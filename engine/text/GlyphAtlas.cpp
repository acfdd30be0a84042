/*
 * Packs images into shelves, rows whose height is set by the first image placed in them. Insert
 * tries the existing pages, then grows the last one, then starts a new page; Place reserves the
 * spot and Blit copies the pixels. Changes to a page raise both its own version and the atlas
 * version, which tells a renderer what to upload.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace lumi {
namespace {

constexpr int kChannels = 4;

// Doubling may overshoot, so the result is capped: from 300 with a maximum of 1000, a need of 700
// goes 600, 1200, then 1000.
int PageSizeFor(int needed, int initial, int max) {
    int size = initial;
    while (size < needed && size < max)
        size *= 2;
    return std::min(size, max);
}

}  // namespace

GlyphAtlas::GlyphAtlas(Options options) : options_(options) {
    options_.padding = std::max(0, options_.padding);
    // At least 1, since doubling 0 would never end. The maximum is then checked against this
    // corrected value.
    options_.initialSize = std::max(1, options_.initialSize);
    options_.maxSize = std::max(options_.initialSize, options_.maxSize);
}

std::optional<AtlasRect> GlyphAtlas::Insert(int width, int height, std::span<const uint8_t> rgba) {
    // New pages are square, so the longer side decides. With padding 1 and a maximum of 2048, a
    // side of 2046 still fits and 2047 does not.
    const int padded = std::max(width, height) + 2 * options_.padding;
    if (width <= 0 || height <= 0 || padded > options_.maxSize ||
        rgba.size() < static_cast<size_t>(width) * height * kChannels) {
        Log::Warning("[Text] Atlas cannot hold an image of " + std::to_string(width) + "x" +
                     std::to_string(height));
        return std::nullopt;
    }
    for (int i = 0; i < PageCount(); ++i) {
        if (auto rect = Place(i, width, height)) {
            Blit(pages_[i], *rect, rgba);
            return rect;
        }
    }
    // One doubling may not be enough, so growth repeats until the image fits or the page reaches
    // its maximum.
    while (!pages_.empty() && Grow(pages_.back())) {
        if (auto rect = Place(PageCount() - 1, width, height)) {
            Blit(pages_.back(), *rect, rgba);
            return rect;
        }
    }
    const int size = PageSizeFor(padded, options_.initialSize, options_.maxSize);
    AddPage(size, size);
    auto rect = Place(PageCount() - 1, width, height);
    if (rect)
        Blit(pages_.back(), *rect, rgba);
    return rect;
}

std::optional<AtlasRect> GlyphAtlas::Place(int pageIndex, int width, int height) {
    PageState& state = pages_[pageIndex];
    const int pad = options_.padding;
    const int pageWidth = state.page.width;
    Shelf* best = nullptr;
    // Picks the lowest shelf that is tall enough, to waste the least height.
    for (Shelf& shelf : state.shelves) {
        const bool fits = height <= shelf.height && shelf.x + width + pad <= pageWidth;
        if (fits && (!best || shelf.height < best->height))
            best = &shelf;
    }
    const bool roomForShelf = state.nextShelfY + height + pad <= state.page.height;
    // An image 10 high accepts a shelf up to 15. At 16 it opens a new shelf if there is room, and
    // otherwise still uses the tall one.
    const bool bestWastes = best && best->height > height + height / 2;
    if ((!best || bestWastes) && roomForShelf && pad + width + pad <= pageWidth) {
        state.shelves.push_back({state.nextShelfY, height, pad});
        state.nextShelfY += height + pad;
        // Taken again from the vector, because push_back may have moved the shelves.
        best = &state.shelves.back();
    }
    if (!best)
        return std::nullopt;
    AtlasRect rect{pageIndex, best->x, best->y, width, height};
    best->x += width + pad;
    return rect;
}

bool GlyphAtlas::Grow(PageState& state) {
    AtlasPage& page = state.page;
    if (page.width >= options_.maxSize && page.height >= options_.maxSize)
        return false;
    const int width = std::min(page.width * 2, options_.maxSize);
    const int height = std::min(page.height * 2, options_.maxSize);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * kChannels, 0);
    // Copied row by row because the row length changes. Each pixel keeps its x and y, so rects
    // handed out earlier stay valid, but texture coordinates divided by the page size do not.
    for (int row = 0; row < page.height; ++row) {
        std::memcpy(&pixels[static_cast<size_t>(row) * width * kChannels],
                    &page.pixels[static_cast<size_t>(row) * page.width * kChannels],
                    static_cast<size_t>(page.width) * kChannels);
    }
    page.pixels = std::move(pixels);
    page.width = width;
    page.height = height;
    ++page.version;
    ++version_;
    return true;
}

void GlyphAtlas::AddPage(int width, int height) {
    PageState state;
    state.page.width = width;
    state.page.height = height;
    state.page.pixels.assign(static_cast<size_t>(width) * height * kChannels, 0);
    state.page.version = 1;
    state.nextShelfY = options_.padding;
    pages_.push_back(std::move(state));
    ++version_;
}

void GlyphAtlas::Blit(PageState& state, const AtlasRect& rect, std::span<const uint8_t> rgba) {
    AtlasPage& page = state.page;
    const size_t rowBytes = static_cast<size_t>(rect.width) * kChannels;
    for (int row = 0; row < rect.height; ++row) {
        // The page steps by its full width, the source by the image's own width.
        std::memcpy(&page.pixels[(static_cast<size_t>(rect.y + row) * page.width + rect.x) * kChannels],
                    &rgba[row * rowBytes], rowBytes);
    }
    ++page.version;
    ++version_;
}

}  // namespace lumi
