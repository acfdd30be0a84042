#pragma once

#include <cstdint>

namespace lumi {

// PCG32 (XSH-RR, 64-bit state): a small generator whose output is fixed by this code alone, so the
// same seed gives the same numbers on every machine.
class Pcg32 {
public:
    explicit Pcg32(uint64_t seed, uint64_t stream = 0xda3e39cb94b95bdbULL);

    uint32_t Next();
    // Uniform in [0, bound), without modulo bias; 0 when bound is 0.
    uint32_t Below(uint32_t bound);

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

}  // namespace lumi
