#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace lumi {

// The one shared random generator of the game. It seeds itself from the system on first use unless
// Seed (the --seed option, or a test) came first. Main thread only.
class Random {
public:
    static void Seed(uint64_t seed);

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float between the two, both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform point of the unit disc (edge included).
    static Vec2 InsideUnitCircle();

    // Fisher-Yates: with k the size, while k > 1 pick j in [0, k), decrease k, swap elements k and j.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t k = list.size(); k > 1;) {
            const size_t j = Below(static_cast<uint32_t>(k));
            --k;
            std::swap(list[k], list[j]);
        }
    }

private:
    static uint32_t Below(uint32_t bound);
};

}  // namespace lumi
