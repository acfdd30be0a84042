/*
 * Registers a small loading-window template, opens the window through a window frame and feeds it
 * progress directly or by signal. An update sets a target at once and writes a log line, while the
 * bar and the percentage label approach that target over the following frames. The fixture keeps
 * pointers to the parts handed to the controller, so tests can read what the player would see and
 * can also leave parts out.
 */
#include "game/screens/loading/LoadingWindowController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Slider.h"
#include "engine/window/WindowFrame.h"
#include "engine/window/WindowTemplates.h"
#include "game/board/startup/GameInitializerSignals.h"
#include "game/screens/loading/LoadingScreenProperties.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::LogCapture;
using lumi::LogLevel;
using lumi::Object;

namespace {

// Which parts the window is built with.
struct Parts {
    // A part set to false is not created, and the controller receives a null pointer in its place.
    bool text = true;
    bool bar = true;
    bool label = true;
};

class LoadingWindowControllerTest : public ::testing::Test {
protected:
    // The signals are global, so listeners left behind would hear the next test's dispatches. This
    // body runs before the members are destroyed, so the scene still exists when its listeners are
    // dropped.
    ~LoadingWindowControllerTest() override { lumi::Signals::ClearAll(); }

    LoadingWindowController& Build(Parts parts = {}) {
        // Registered before the frame is created, because the frame builds the window from it and
        // so fills text, bar and label. The parts are captured by value, as the stored function
        // outlives this call's parameter.
        lumi::WindowTemplates::Register(ScreenIds::LoadingWindow, [this, parts](Object& parent) {
            Object* root = parent.CreateChild("Window");
            text = parts.text ? root->CreateChild("Text")->AddComponent<lumi::RtlText>() : nullptr;
            bar = parts.bar ? root->CreateChild("Bar")->AddComponent<lumi::Slider>() : nullptr;
            label = parts.label ? root->CreateChild("Label")->AddComponent<lumi::RtlText>() : nullptr;
            root->AddComponent<LoadingWindowController>(text, bar, label);
            return root;
        });
        Object* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<lumi::Canvas>();
        frame = canvas->CreateChild("Frame")->AddComponent<lumi::WindowFrame>(
            lumi::WindowFrameSettings{{ScreenIds::LoadingWindow}});
        // Connects the new window's listeners without stepping a frame, so a signal sent right
        // after Build already arrives.
        scene.AddNewListeners();
        return *frame->GetAs<LoadingWindowController>(ScreenIds::LoadingWindow);
    }

    void Open(const std::string& message, float progress) {
        frame->Open(ScreenIds::LoadingWindow, std::make_shared<LoadingScreenProperties>(message, progress));
    }

    lumi::Scene scene;
    LogCapture log;
    lumi::WindowFrame* frame = nullptr;
    lumi::RtlText* text = nullptr;
    lumi::Slider* bar = nullptr;
    lumi::RtlText* label = nullptr;
};

TEST_F(LoadingWindowControllerTest, OpensWithItsRecordAndFollowsTheProgressSignal) {
    LoadingWindowController& window = Build();
    Open("first", 0);
    EXPECT_EQ(text->GetText(), "first");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[LoadingWindow] first - 0%"));

    lumi::Signals::Get<UpdateLoadingProgressSignal>().Dispatch("second", 0.65f);
    EXPECT_EQ(text->GetText(), "second");
    EXPECT_FLOAT_EQ(window.TargetProgress(), 0.65f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[LoadingWindow] second - 65%"));
}

TEST_F(LoadingWindowControllerTest, ClampsTheTargetButLogsWhatItWasGiven) {
    LoadingWindowController& window = Build();
    // The window is never opened here: UpdateProgress works on a window that has only been built.
    // The target stops at 1, while the log keeps the 120% it was given.
    window.UpdateProgress("over", 1.2f);
    EXPECT_FLOAT_EQ(window.TargetProgress(), 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[LoadingWindow] over - 120%"));
}

TEST_F(LoadingWindowControllerTest, BarEasesUpAndTheLabelRoundsUp) {
    LoadingWindowController& window = Build();
    Open("step", 0);
    window.UpdateProgress("step", 0.456f);

    std::vector<int> shown;
    // 600 frames are ten seconds, ample time for the easing to come close to its target.
    for (int i = 0; i < 600; ++i) {
        scene.Step(1 / 60.f);
        const std::string percent = label->GetText();
        ASSERT_TRUE(percent.ends_with(" %")) << percent;
        // stoi reads the leading digits and stops at the space before the percent sign.
        const int value = std::stoi(percent);
        if (shown.empty() || shown.back() != value)
            shown.push_back(value);
    }
    // Ten or more different values prove that the label climbs instead of jumping, and the strict
    // order below proves that it never falls back on the way.
    ASSERT_GE(shown.size(), 10u);
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_GT(shown[i], shown[i - 1]);
    EXPECT_EQ(label->GetText(), "46 %");
    EXPECT_NEAR(bar->Value(), 0.456f, 1e-3f);
    // Even after ten seconds the eased value stays just under its target. Rounding up is what lets
    // the label arrive: at a target of 1, a value of 0.999 already reads 100 %.
    EXPECT_LT(window.CurrentProgress(), 0.456f);
}

TEST_F(LoadingWindowControllerTest, MissingPartsAreSkippedButTheLineIsWritten) {
    LoadingWindowController& window = Build({.text = false, .bar = false});
    Open("quiet", 0);
    window.UpdateProgress("quiet", 0.5f);
    for (int i = 0; i < 30; ++i)
        scene.Step(1 / 60.f);

    // With the text and the bar absent the update is not applied at all, so even the label that
    // does exist stays empty. The log line does not depend on the parts.
    EXPECT_EQ(window.TargetProgress(), 0);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[LoadingWindow] quiet - 50%"));
}

}  // namespace
