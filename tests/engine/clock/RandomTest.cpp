/*
 * Checks the shared Random functions and the separate generators Pcg32 and SeededRandom. Random
 * keeps one state behind static calls, so its fixture seeds it before each test; the statistical
 * checks then see the same draws on each run and do not fail by chance now and then. Pcg32 and
 * SeededRandom objects take their seed when built and need no fixture.
 */
#include "engine/clock/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>

#include "engine/clock/Pcg32.h"
#include "engine/clock/SeededRandom.h"

namespace lumi {
namespace {

// The tolerances below are fractions of this count, so they scale with it, while the relative
// scatter shrinks as it grows.
constexpr int kDraws = 20000;

class RandomTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test depends on what an earlier one
    // drew.
    RandomTest() { Random::Seed(12345); }
};

// The upper bound is excluded, which leaves the seven values -3 to 3. Each is expected about 2857
// times, give or take 571.
TEST_F(RandomTest, IntegerRangeReachesBothEndsAndNeverTheTop) {
    std::map<int, int> seen;
    for (int i = 0; i < kDraws; ++i)
        ++seen[Random::Range(-3, 4)];
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.begin()->first, -3);
    EXPECT_EQ(seen.rbegin()->first, 3);
    for (const auto& [value, count] : seen)
        EXPECT_NEAR(count, kDraws / 7, kDraws / 35) << value;
}

// An empty or reversed range returns its first argument.
TEST_F(RandomTest, IntegerRangeEdgeCases) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(7, 8), 7);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which overflows a signed int but fits an unsigned
        // one.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

// Unlike the integer form, this one may return its upper end.
TEST_F(RandomTest, FloatRangeStaysInsideBothEnds) {
    // Both start outside the range, so the first draw replaces them.
    float low = 10, high = -10;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Range(-2.f, 3.f);
        ASSERT_GE(v, -2.f);
        ASSERT_LE(v, 3.f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // The last 0.01 at either end is 0.2% of the width, about 40 draws.
    EXPECT_LT(low, -1.99f);
    EXPECT_GT(high, 2.99f);
    EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
    for (int i = 0; i < 100; ++i) {
        // Reversed float ends still span the range between them, where the integer form would
        // return 5.
        const float reversed = Random::Range(5.f, 1.f);
        EXPECT_GE(reversed, 1.f);
        EXPECT_LE(reversed, 5.f);
    }
}

TEST_F(RandomTest, ValueIsUniformOnTheClosedUnitInterval) {
    double sum = 0;
    float low = 1, high = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        sum += v;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // The mean of this many uniform draws scatters by about 0.002, so 0.01 leaves ample room.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
}

TEST_F(RandomTest, InsideUnitCircleFillsTheDisc) {
    int quadrants[4] = {};
    // A radius drawn uniformly would crowd the centre and put only about 2000 points out here; the
    // check below wants 3800, give or take 400.
    int outerRing = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Vec2 p = Random::InsideUnitCircle();
        ASSERT_LE(p.Length(), 1.f + 1e-6f);
        // The sign of x sets bit 0 and that of y bit 1: (-0.3, 0.5) counts in quadrant 2.
        ++quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)];
        if (p.Length() > 0.9f)
            ++outerRing;
    }
    for (int q : quadrants)
        EXPECT_NEAR(q, kDraws / 4, kDraws / 20);
    // Uniform over the area: the ring beyond 0.9 holds 19% of it.
    EXPECT_NEAR(outerRing, kDraws * 0.19, kDraws * 0.02);
}

TEST_F(RandomTest, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Value());
        }
        return values;
    };
    Random::Seed(42);
    const auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);
}

// Each of the draws k = n, n-1, ..., 2 picks j in [0, k) and swaps it with the last place still open.
TEST_F(RandomTest, ShuffleDrawsOnceForEveryPlaceFromTheEnd) {
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    Random::Seed(7);
    Random::Shuffle(list);

    // The same seed replays the draws Shuffle made, so a change in their number, order or bounds
    // shows up here.
    Random::Seed(7);
    std::vector<int> expected(10);
    std::iota(expected.begin(), expected.end(), 0);
    for (int k = 10; k > 1; --k) {
        const int j = Random::Range(0, k);
        std::swap(expected[k - 1], expected[j]);
    }
    EXPECT_EQ(list, expected);
}

// Three elements have six orders, so 6000 shuffles should give each about 1000 times.
TEST_F(RandomTest, ShuffleMakesEveryOrderEquallyLikely) {
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list = {0, 1, 2};
        Random::Shuffle(list);
        ++orders[list];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 1000, 150);

    std::vector<int> single = {9};
    Random::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{9});
    std::vector<int> none;
    Random::Shuffle(none);
    EXPECT_TRUE(none.empty());
}

// The published reference sequence of PCG32 for seed 42, stream 54: the same numbers on every machine.
TEST(Pcg32Test, MatchesTheReferenceSequence) {
    Pcg32 generator(42, 54);
    const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t value : expected)
        EXPECT_EQ(generator.Next(), value);
}

TEST(Pcg32Test, BelowStaysUnderTheBound) {
    Pcg32 generator(1);
    // No number lies below 0, so this bound is answered with 0.
    EXPECT_EQ(generator.Below(0), 0u);
    EXPECT_EQ(generator.Below(1), 0u);
    for (int i = 0; i < 1000; ++i)
        EXPECT_LT(generator.Below(3), 3u);
}

// The daily word depends on these numbers; changing them changes every player's word of the day.
TEST(SeededRandomTest, PinnedOutputs) {
    const std::pair<int, std::vector<int>> cases[] = {
        {20250301, {228, 459, 53, 700}},
        {20250302, {95, 320, 539, 719}},
        {20251231, {193, 730, 845, 268}},
    };
    for (const auto& [seed, expected] : cases) {
        SeededRandom random(seed);
        std::vector<int> values;
        // Each call moves the state on, so the later values also pin how it advances.
        for (size_t i = 0; i < expected.size(); ++i)
            values.push_back(random.Next(1000));
        EXPECT_EQ(values, expected) << seed;
    }
}

TEST(SeededRandomTest, EmptyRangesGiveZero) {
    SeededRandom random(20250301);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(-5), 0);
    EXPECT_EQ(random.Next(1), 0);
}

}  // namespace
}  // namespace lumi
