/*
 * Checks how ResolutionManager scales a screen to a target width, and that creating the component
 * applies the frame rate and the fixed size at once, with no frame stepped.
 */
#include "game/board/startup/ResolutionManager.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using lumi::LogCapture;
using lumi::LogLevel;

namespace {

// The height is height * 720 / width, so 1080x2400 gives 1600. The two halves need each other:
// rounding up would turn 1462.5 into 1463, rounding down would turn 1507.5 into 1507.
TEST(ResolutionManagerTest, KeepsTheAspectAtTheTargetWidthRoundingHalvesToEven) {
    const struct {
        int width, height, expected;
    } cases[] = {
        {1080, 2400, 1600}, {1170, 2532, 1558}, {1600, 2560, 1152},
        {720, 1280, 1280},  {1024, 2080, 1462},  // 1462.5
        {1024, 2144, 1508},                      // 1507.5
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolutionManager::OptimalHeight(c.width, c.height, 720), c.expected)
            << c.width << "x" << c.height;
}

// A zero width must be caught before it is used as a divisor.
TEST(ResolutionManagerTest, AScreenWithoutAreaHasNoHeight) {
    EXPECT_EQ(ResolutionManager::OptimalHeight(0, 1280, 720), 0);
    EXPECT_EQ(ResolutionManager::OptimalHeight(720, 0, 720), 0);
}

TEST(ResolutionManagerTest, FixesTheFrameRateAndResolutionWhenCreated) {
    // A rate other than the expected 60, so the check below proves that the component set it.
    lumi::Application::SetTargetFrameRate(30);
    lumi::Screen::FollowWindow();
    lumi::Screen::FitWindow(540, 1170);  // 720 x 1560
    lumi::Scene scene;
    LogCapture log;
    scene.CreateObject("Resolution")->AddComponent<ResolutionManager>();

    EXPECT_EQ(lumi::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(lumi::Screen::IsFixed());
    EXPECT_EQ(lumi::Screen::Width(), 720);
    EXPECT_EQ(lumi::Screen::Height(), 1560);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Device original resolution: 720x1560"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "New optimized resolution: 720x1560"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Aspect ratio maintained at: 2.1667"));
    // The screen state is static, so the fixed size is released for the tests that follow.
    lumi::Screen::FollowWindow();
}

}  // namespace
