// Every test starts with the shared random generator seeded alike, so what a test draws (the cell a
// drop lands on, the orders picked) is the same whether it runs alone, among others, in any order
// or again: a test that depends on a draw fails every time or never. A test that wants other
// draws seeds the generator itself.
#include <gtest/gtest.h>

#include "engine/clock/Random.h"

namespace {

constexpr uint64_t kSeed = 20240101;

class SeedEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { lumi::Random::Seed(kSeed); }
};

const bool kSeedsEachTest = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeedEachTest);
    return true;
}();

}  // namespace
