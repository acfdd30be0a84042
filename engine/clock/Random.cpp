/*
 * Serves integers, floats and disc points from one shared generator, so for a given seed an added
 * draw changes the results of those after it.
 */
#include "engine/clock/Random.h"

#include <algorithm>
#include <memory>
#include <random>

#include "engine/clock/Pcg32.h"

namespace lumi {
namespace {

std::unique_ptr<Pcg32>& Shared() {
    static std::unique_ptr<Pcg32> generator;
    return generator;
}

Pcg32& Generator() {
    auto& generator = Shared();
    if (!generator) {
        std::random_device device;
        generator = std::make_unique<Pcg32>((uint64_t{device()} << 32) | device());
    }
    return *generator;
}

// Steps of Value(): 2^24 + 1 evenly spaced floats from 0 to 1, all exact.
constexpr uint32_t kValueSteps = 1u << 24;

}  // namespace

void Random::Seed(uint64_t seed) {
    Shared() = std::make_unique<Pcg32>(seed);
}

uint32_t Random::Below(uint32_t bound) {
    return Generator().Below(bound);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Subtracting in 64 bits avoids int overflow; the widest range, INT_MIN to INT_MAX, spans
    // 4294967295 and still fits uint32_t.
    const auto span = static_cast<uint32_t>(int64_t{maxExclusive} - minInclusive);
    return static_cast<int>(int64_t{minInclusive} + Below(span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = Value();
    if (t >= 1.f)
        return maxInclusive;
    const float value = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding could step past an end, and the ends may come in reverse order, hence min and max.
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::Value() {
    return static_cast<float>(Below(kValueSteps + 1)) / static_cast<float>(kValueSteps);
}

Vec2 Random::InsideUnitCircle() {
    // Points in the square's corners are redrawn, which keeps the disc uniform but makes the
    // number of draws vary.
    for (;;) {
        const Vec2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (p.x * p.x + p.y * p.y <= 1.f)
            return p;
    }
}

}  // namespace lumi
