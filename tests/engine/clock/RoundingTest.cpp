/*
 * Checks that RoundHalfToEven sends ties to the even neighbour and other values to the nearest
 * integer.
 */
#include "engine/clock/Rounding.h"

#include <gtest/gtest.h>

namespace lumi {
namespace {

TEST(RoundingTest, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {
        {337.5, 338},
        {506.25, 506},
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2.4999, 2},
        {2.5001, 3},
        {-0.4, 0},
        {7, 7},
        {4503599627370495.5, 4503599627370496},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(RoundHalfToEven(value), expected) << value;
        // As a float, the largest case is already the whole number 4503599627370496 before it is
        // rounded.
        EXPECT_EQ(RoundHalfToEven(static_cast<float>(value)), static_cast<float>(expected)) << value;
    }
}

}  // namespace
}  // namespace lumi
