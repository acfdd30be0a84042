/*
 * Sets the target frame rate on Awake, then asks the screen for the configured width and a height
 * computed from the device's own proportions. The pure OptimalHeight does the arithmetic and
 * reports a screen without a size as 0, which SetOptimalResolution takes as the sign to change
 * nothing.
 */
#include "game/board/startup/ResolutionManager.h"

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/clock/Rounding.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"

using lumi::Format;
using lumi::Log;

void ResolutionManager::Awake() {
    lumi::Application::SetTargetFrameRate(targetFrameRate);
    SetOptimalResolution();
}

int ResolutionManager::OptimalHeight(int screenWidth, int screenHeight, int width) {
    if (screenWidth <= 0 || screenHeight <= 0)
        return 0;
    // Both sides are converted to float first, as integer division would cut the ratio to a whole
    // number. A 1080x1920 screen gives about 1.7778, and with a width of 720 the height becomes
    // 1280.
    const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    return static_cast<int>(lumi::RoundHalfToEven(ratio * static_cast<float>(width)));
}

void ResolutionManager::SetOptimalResolution() {
    const int width = lumi::Screen::Width();
    const int height = lumi::Screen::Height();
    const int optimalHeight = OptimalHeight(width, height, targetWidth);
    if (optimalHeight <= 0) {
        Log::Warning(Format("Screen size {0}x{1} has no area; the resolution stays as it is", width, height));
        return;
    }
    lumi::Screen::SetResolution(targetWidth, optimalHeight);
    Log::Info(Format("Device original resolution: {0}x{1}", width, height));
    Log::Info(Format("New optimized resolution: {0}x{1}", targetWidth, optimalHeight));
    // The division needs a width above zero, which the early return above guarantees.
    Log::Info(
        Format("Aspect ratio maintained at: {0:F4}", static_cast<float>(height) / static_cast<float>(width)));
}
