#pragma once

#include <gtest/gtest.h>

#include "engine/clock/Clock.h"
#include "tests/game/support/GameRun.h"
#include "tests/support/TempDataFolder.h"

namespace save_test {

// A test of game runs made one after another (the game quit and started again) in a data folder
// of its own, the wall clock fixed at kStartUtc until the test moves it. `Base` is the gtest base
// (::testing::TestWithParam<P> for a table of cases).
template <class Base = ::testing::Test>
class SavedRunsTest : public Base {
protected:
    SavedRunsTest() { lumi::Clock::SetFixedUtc(kStartUtc); }
    ~SavedRunsTest() override { lumi::Clock::UseSystem(); }

    lumi::test::TempDataFolder data;
};

}  // namespace save_test
