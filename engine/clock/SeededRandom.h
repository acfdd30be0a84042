#pragma once

#include "engine/clock/Pcg32.h"

namespace lumi {

// A generator of its own for picks that must agree on every device, such as the word of the day
// (seeded with year * 10000 + month * 100 + day). Its numbers are fixed by this code.
class SeededRandom {
public:
    explicit SeededRandom(int seed) : generator_(static_cast<uint64_t>(static_cast<int64_t>(seed))) {}

    // Uniform in [0, maxExclusive); 0 when maxExclusive is 0 or less.
    int Next(int maxExclusive) {
        return maxExclusive <= 0 ? 0
                                 : static_cast<int>(generator_.Below(static_cast<uint32_t>(maxExclusive)));
    }

private:
    Pcg32 generator_;
};

}  // namespace lumi
