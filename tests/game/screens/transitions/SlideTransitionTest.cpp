/*
 * Checks the two slide transitions on a 400 by 800 window laid out at (10, 20) in a canvas,
 * stepping the scene by hand at 60 frames a second. Each test adds a transition to the window,
 * starts it with Animate and compares the anchored position and the callback counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/transitions/SlideInFromBottom.h"
#include "game/screens/transitions/SlideOutToBottom.h"

using lumi::Object;
using lumi::Vec2;

namespace {

class SlideTransitionTest : public ::testing::Test {
protected:
    SlideTransitionTest() {
        Object* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<lumi::Canvas>();
        window = canvas->CreateChild("Window");
        window->Rect().Place({0.5f, 0.5f}, kRest, {400, 800});
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.f)
            scene.Step(1 / 60.f);
    }
    Vec2 Position() const { return window->Rect().AnchoredPosition(); }

    static constexpr Vec2 kRest{10, 20};
    // The hidden place is 1.2 window heights lower: 20 - 800 * 1.2 = -940, with x unchanged.
    static constexpr Vec2 kBelow{10, 20 - 800 * 1.2f};

    lumi::Scene scene;
    Object* window;
};

TEST_F(SlideTransitionTest, SlideOutLeavesFromWhereTheWindowStandsBy1Point2ItsHeight) {
    auto* out = window->AddComponent<SlideOutToBottom>();
    int done = 0;
    out->Animate(*window, [&] { ++done; });
    EXPECT_EQ(out->OriginalPosition(), kRest);
    EXPECT_EQ(out->HiddenPosition(), kBelow);

    Run(0.6f);
    EXPECT_EQ(Position(), kBelow);
    EXPECT_EQ(done, 1);
}

TEST_F(SlideTransitionTest, SlideInComesUpFromBelowToTheLaidOutPlace) {
    auto* in = window->AddComponent<SlideInFromBottom>();
    int done = 0;
    in->Animate(*window, [&] { ++done; });
    // The window must jump below within Animate itself, before a frame is stepped, or it would
    // flash at its rest place.
    EXPECT_EQ(Position(), kBelow);

    Run(0.25f);
    EXPECT_GT(Position().y, kBelow.y);
    EXPECT_EQ(done, 0);
    Run(0.35f);
    EXPECT_EQ(Position(), kRest);
    EXPECT_EQ(done, 1);
}

TEST_F(SlideTransitionTest, ANewSlideCancelsTheRunningOne) {
    auto* in = window->AddComponent<SlideInFromBottom>();
    int first = 0, second = 0;
    in->Animate(*window, [&] { ++first; });
    Run(0.2f);
    in->Animate(*window, [&] { ++second; });
    // Restarting mid-slide goes back to the full hidden offset, and the later check at kRest shows
    // that the half-way position was not taken for the rest place.
    EXPECT_EQ(Position(), kBelow);

    Run(0.6f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Position(), kRest);
}

TEST_F(SlideTransitionTest, ManualDistanceReplacesTheHeight) {
    auto* out = window->AddComponent<SlideOutToBottom>();
    out->useWindowHeight = false;
    out->Animate(*window, nullptr);
    EXPECT_EQ(out->HiddenPosition(), (Vec2{10, 20 - 1000}));
}

}  // namespace
