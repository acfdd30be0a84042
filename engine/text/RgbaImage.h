#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumi {

// An RGBA8 image, rows top to bottom with no gaps. Colours are straight (not premultiplied)
// unless a function says otherwise.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
    bool Empty() const { return width <= 0 || height <= 0; }
    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Resamples a premultiplied image to a new size with a tent filter as wide as the reduction,
// so shrinking averages every source pixel and enlarging interpolates.
RgbaImage ResamplePremultiplied(const RgbaImage& source, int width, int height);
// Straight colours to premultiplied ones and back.
void Premultiply(RgbaImage& image);
void Unpremultiply(RgbaImage& image);
// Draws a premultiplied image over another premultiplied image, its top left corner at (x, y).
void CompositePremultiplied(RgbaImage& target, const RgbaImage& source, int x, int y);

}  // namespace lumi
