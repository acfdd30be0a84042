/*
 * Turns a 64-bit state into 32-bit draws; the constructor adds the seed between two steps, and
 * Below redraws until a value is free of bias.
 */
#include "engine/clock/Pcg32.h"

namespace lumi {

Pcg32::Pcg32(uint64_t seed, uint64_t stream) : increment_((stream << 1) | 1) {
    Next();
    state_ += seed;
    Next();
}

uint32_t Pcg32::Next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const uint32_t shuffled = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const uint32_t rotation = static_cast<uint32_t>(old >> 59);
    // Masking with 31 makes the left shift 0 when rotation is 0; shifting by 32 would be
    // undefined.
    return (shuffled >> rotation) | (shuffled << ((32 - rotation) & 31));
}

uint32_t Pcg32::Below(uint32_t bound) {
    if (bound == 0)
        return 0;
    // Draws under 2^32 mod bound would favour the low results; skip them.
    const uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const uint32_t draw = Next();
        if (draw >= threshold)
            return draw % bound;
    }
}

}  // namespace lumi
