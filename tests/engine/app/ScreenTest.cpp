#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/core/Log.h"

namespace lumi {
namespace {

// The screen is the process's: other tests (the game's resolution manager) may have fixed it.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() { Screen::FollowWindow(); }
    ~ScreenTest() override {
        Screen::FollowWindow();
        Screen::FitWindow(450, 800);
    }
};

TEST_F(ScreenTest, FollowsTheWindowsAspectAt720Wide) {
    Screen::FitWindow(450, 800);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
    Screen::FitWindow(1000, 2000);
    EXPECT_EQ(Screen::Height(), 1440);
    Screen::FitWindow(0, 100);  // a window of no size changes nothing
    EXPECT_EQ(Screen::Height(), 1440);
}

TEST_F(ScreenTest, AFixedResolutionIgnoresTheWindowUntilReleased) {
    Screen::SetResolution(1080, 1920);
    Screen::FitWindow(450, 600);
    EXPECT_EQ(Screen::Size(), (Vec2{1080, 1920}));
    Screen::FollowWindow();
    Screen::FitWindow(450, 600);
    EXPECT_EQ(Screen::Size(), (Vec2{720, 960}));
}

TEST_F(ScreenTest, RefusesAnEmptyResolution) {
    LogCapture log;
    Screen::SetResolution(0, 800);
    EXPECT_FALSE(Screen::IsFixed());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "0 x 800"));
}

}  // namespace
}  // namespace lumi
