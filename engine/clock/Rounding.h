#pragma once

#include <cmath>

namespace lumi {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), whatever the
// floating-point rounding mode is.
inline double RoundHalfToEven(double value) {
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

inline float RoundHalfToEven(float value) {
    if (std::fabs(value - std::trunc(value)) == 0.5f)
        return 2.0f * std::round(value / 2.0f);
    return std::round(value);
}

}  // namespace lumi
