#include "engine/data/Guid.h"

#include <cstdint>
#include <random>

namespace lumi {

std::string Guid::New() {
    // Straight from the system's entropy, not from the game's seedable generator, so a fixed
    // --seed never makes two runs hand out the same identifiers.
    static std::random_device device;
    auto next64 = [] { return uint64_t{device()} << 32 | device(); };
    uint64_t high = (next64() & ~0xF000ull) | 0x4000ull;           // version 4
    uint64_t low = (next64() & ~(0xCull << 60)) | (0x8ull << 60);  // variant 10xx
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 32; ++i) {
        uint64_t half = i < 16 ? high : low;
        int shift = 60 - 4 * (i % 16);
        if (i == 8 || i == 12 || i == 16 || i == 20)
            text += '-';
        text += kDigits[(half >> shift) & 0xF];
    }
    return text;
}

}  // namespace lumi
