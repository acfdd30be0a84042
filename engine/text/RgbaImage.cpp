/*
 * Resizes, blends and converts RGBA8 images on the CPU. Taps works out the weights for one axis,
 * and ResamplePremultiplied applies them first along the rows and then down the columns.
 * Resampling and compositing treat all four channels alike, which holds only for premultiplied
 * pixels, so straight images go through Premultiply before and Unpremultiply after.
 */
#include "engine/text/RgbaImage.h"

#include <algorithm>
#include <cmath>

namespace lumi {
namespace {

struct Tap {
    int index;
    float weight;
};

// For each target position along one axis, the source positions it reads and their weights.
std::vector<std::vector<Tap>> Taps(int sourceSize, int targetSize) {
    std::vector<std::vector<Tap>> taps(targetSize);
    const float ratio = static_cast<float>(sourceSize) / static_cast<float>(targetSize);
    // The radius never falls below one source pixel, so enlarging still blends neighbours.
    const float radius = std::max(1.f, ratio);
    for (int t = 0; t < targetSize; ++t) {
        // Pixel centres lie at halves. Going from 4 to 2 pixels, target 0 has centre 1 and radius
        // 2, so sources 0, 1 and 2 weigh 0.75, 0.75 and 0.25 before the division by 1.75.
        const float center = (static_cast<float>(t) + 0.5f) * ratio;
        const int first = std::max(0, static_cast<int>(std::floor(center - radius)));
        const int last = std::min(sourceSize - 1, static_cast<int>(std::ceil(center + radius)));
        float total = 0;
        for (int s = first; s <= last; ++s) {
            const float weight =
                std::max(0.f, 1.f - std::abs(static_cast<float>(s) + 0.5f - center) / radius);
            if (weight > 0) {
                taps[t].push_back({s, weight});
                total += weight;
            }
        }
        // With no weight found, the nearest source pixel is taken whole, which also keeps total
        // from being zero in the division below.
        if (taps[t].empty()) {
            taps[t].push_back({std::clamp(static_cast<int>(center), 0, sourceSize - 1), 1.f});
            total = 1;
        }
        // Weights that sum to one keep the brightness, also at the borders, where part of the tent
        // is cut off.
        for (Tap& tap : taps[t])
            tap.weight /= total;
    }
    return taps;
}

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

RgbaImage ResamplePremultiplied(const RgbaImage& source, int width, int height) {
    if (source.Empty() || width <= 0 || height <= 0)
        return {};
    const auto columns = Taps(source.width, width);
    const auto rows = Taps(source.height, height);
    // Horizontal pass into floats, then the vertical pass into bytes.
    std::vector<float> wide(static_cast<size_t>(width) * source.height * 4, 0.f);
    // The intermediate has the target width but the source height, and rounding waits until the
    // second pass.
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < width; ++x) {
            float* out = &wide[(static_cast<size_t>(y) * width + x) * 4];
            for (const Tap& tap : columns[x]) {
                const uint8_t* in = source.At(tap.index, y);
                for (int c = 0; c < 4; ++c)
                    out[c] += tap.weight * in[c];
            }
        }
    }
    RgbaImage target(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (const Tap& tap : rows[y]) {
                const float* in = &wide[(static_cast<size_t>(tap.index) * width + x) * 4];
                for (int c = 0; c < 4; ++c)
                    sum[c] += tap.weight * in[c];
            }
            uint8_t* out = target.At(x, y);
            for (int c = 0; c < 4; ++c)
                out[c] = ToByte(sum[c]);
        }
    }
    return target;
}

void Premultiply(RgbaImage& image) {
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        // Alpha itself stays as it is, and the integer division rounds down: 200 at alpha 128
        // becomes 100, which Unpremultiply brings back as 199.
        for (int c = 0; c < 3; ++c)
            image.pixels[i + c] = image.pixels[i + c] * image.pixels[i + 3] / 255;
    }
}

void Unpremultiply(RgbaImage& image) {
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const uint8_t alpha = image.pixels[i + 3];
        // Zero alpha would divide by zero, and full alpha changes nothing.
        if (alpha == 0 || alpha == 255)
            continue;
        for (int c = 0; c < 3; ++c) {
            image.pixels[i + c] = ToByte(std::min(255.f, image.pixels[i + c] * 255.f / alpha));
        }
    }
}

void CompositePremultiplied(RgbaImage& target, const RgbaImage& source, int x, int y) {
    for (int sy = 0; sy < source.height; ++sy) {
        const int ty = y + sy;
        // Clipping by row and column lets the source hang over any edge, with x or y negative.
        if (ty < 0 || ty >= target.height)
            continue;
        for (int sx = 0; sx < source.width; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= target.width)
                continue;
            const uint8_t* in = source.At(sx, sy);
            uint8_t* out = target.At(tx, ty);
            // The share of the target that shows through: over a target of 200, a source of 100
            // with alpha 128 gives 100 + 99.6, stored as 200.
            const float keep = 1.f - in[3] / 255.f;
            for (int c = 0; c < 4; ++c)
                out[c] = ToByte(in[c] + out[c] * keep);
        }
    }
}

}  // namespace lumi
