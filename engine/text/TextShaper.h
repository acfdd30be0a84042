#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/text/LruCache.h"
#include "engine/text/ShapedText.h"

namespace lumi {

class FontLibrary;

struct ShapeRequest {
    std::string text;
    int pixelSize = 16;
    TextDirection direction = TextDirection::Ltr;
    // Lines wrap at spaces to stay within this width; 0 or less: no wrapping.
    float wrapWidth = 0;

    bool operator==(const ShapeRequest&) const = default;
};

struct ShapeRequestHash {
    size_t operator()(const ShapeRequest& request) const;
};

// Shapes UTF-8 strings with libraqm (HarfBuzz and FriBidi) over a FontLibrary's faces.
// Right-to-left requests get a right-to-left paragraph and Persian digits; "\n" starts a new
// line. Results are cached per request, so a string is shaped once, not every frame.
class TextShaper {
public:
    static constexpr size_t kDefaultCacheSize = 1024;

    // The process-wide shaper over FontLibrary::Shared().
    static TextShaper& Shared();

    explicit TextShaper(const FontLibrary& fonts, size_t cacheSize = kDefaultCacheSize);

    // The same object for the same request while it stays in the cache. Never null: with no
    // loaded face the text has no lines.
    std::shared_ptr<const ShapedText> Shape(const ShapeRequest& request);
    std::shared_ptr<const ShapedText> Shape(std::string text, int pixelSize,
                                            TextDirection direction = TextDirection::Ltr,
                                            float wrapWidth = 0) {
        return Shape(ShapeRequest{std::move(text), pixelSize, direction, wrapWidth});
    }

    const FontLibrary& Fonts() const { return fonts_; }
    size_t CachedCount() const { return cache_.Size(); }

private:
    ShapedText Build(const ShapeRequest& request) const;

    const FontLibrary& fonts_;
    LruCache<ShapeRequest, std::shared_ptr<const ShapedText>, ShapeRequestHash> cache_;
};

}  // namespace lumi
