/*
 * Plays the stock fade and slide transitions in a scene stepped by hand in fixed frames, and
 * checks the value each one drives. The first tests call Animate directly and compare alpha or
 * position at the start, in the end callback and after Stop. The later ones go through a
 * WindowFrame, whose windows come from templates registered by the fixture, and interrupt the
 * opening or closing partway.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/FadeTransition.h"
#include "engine/window/SlideTransition.h"
#include "engine/window/WindowController.h"
#include "engine/window/WindowFrame.h"
#include "engine/window/WindowTemplates.h"

namespace lumi {
namespace {

// A sixteenth has an exact float value, so frame times add up without rounding: eight frames make
// exactly the 0.5 seconds these transitions last.
constexpr float kDelta = 1.f / 16;
// Both parts are non-zero and different, so a slide that ends at the origin or mixes up its axes
// fails.
constexpr Vec2 kRest{10, 20};  // on the default 720 x 1280 screen

// A window without a CanvasGroup counts as fully opaque, so the same check also serves windows
// that only slide.
float AlphaOf(Object& window) {
    auto* group = window.GetComponent<CanvasGroup>();
    return group ? group->Alpha() : 1.f;
}

// A full-screen window on a canvas, resting a little off the origin.
class TransitionTest : public ::testing::Test {
protected:
    TransitionTest() {
        Object* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        window = canvas->CreateChild("Window");
        window->Rect().Stretch();
        window->Rect().SetAnchoredPosition(kRest);
    }

    // Steps until the transition has reported its end (at most a few seconds of frames).
    void PlayToEnd(const bool& done) {
        // done refers to the caller's flag, so a callback that sets it during a step ends the
        // loop. The limit is 6.25 seconds, so a transition that never reports cannot hang the
        // test.
        for (int i = 0; i < 100 && !done; ++i)
            scene.Step(kDelta);
    }

    Scene scene;
    Object* window;
};

// The value a transition drives, as a point: the anchored position, or (alpha, 0) for a fade.
struct TransitionCase {
    const char* name;
    std::function<WindowTransition*(Object&)> add;
    std::function<Vec2(Object&)> read;
    Vec2 atStart;    // right after Animate
    Vec2 atEnd;      // when whenDone runs
    Vec2 afterStop;  // once stopped (an out-transition puts the window back at rest)
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of TransitionCase;
// failures then show the case name.
void PrintTo(const TransitionCase& c, std::ostream* out) {
    *out << c.name;
}

Vec2 Position(Object& window) {
    return window.Rect().AnchoredPosition();
}
Vec2 Alpha(Object& window) {
    return {AlphaOf(window), 0};
}

// Slides are offset from kRest by a whole screen side unless a distance is set: coming in from the
// bottom starts at (10, 20 - 1280) = (10, -1260). The out cases begin and finish with the same
// value, because stopping undoes the change.
const TransitionCase kCases[] = {
    {"FadeIn",
     [](Object& o) { return o.AddComponent<FadeTransition>(TransitionRole::In, 0.5f); },
     Alpha,
     {0, 0},
     {1, 0},
     {1, 0}},
    {"FadeOut",
     [](Object& o) { return o.AddComponent<FadeTransition>(TransitionRole::Out, 0.5f); },
     Alpha,
     {1, 0},
     {0, 0},
     {1, 0}},
    {"SlideInFromBottom",
     [](Object& o) { return o.AddComponent<SlideTransition>(TransitionRole::In, SlideEdge::Bottom, 0.5f); },
     Position, kRest + Vec2{0, -1280}, kRest, kRest},
    {"SlideInFromLeft",
     [](Object& o) { return o.AddComponent<SlideTransition>(TransitionRole::In, SlideEdge::Left, 0.5f); },
     Position, kRest + Vec2{-720, 0}, kRest, kRest},
    {"SlideOutToTopBy300",
     [](Object& o) {
         auto* slide = o.AddComponent<SlideTransition>(TransitionRole::Out, SlideEdge::Top, 0.5f);
         slide->SetDistance(300);
         return slide;
     },
     Position, kRest, kRest + Vec2{0, 300}, kRest},
    {"SlideOutToRight",
     [](Object& o) { return o.AddComponent<SlideTransition>(TransitionRole::Out, SlideEdge::Right, 0.5f); },
     Position, kRest, kRest + Vec2{720, 0}, kRest},
};

class TransitionCaseTest : public TransitionTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionCaseTest, RunsFromItsStartToExactlyItsTargetThenReportsOnce) {
    const TransitionCase& c = GetParam();
    WindowTransition* transition = c.add(*window);
    int doneCount = 0;
    bool done = false;
    Vec2 atDone;

    transition->Animate(*window, [&] {
        ++doneCount;
        done = true;
        atDone = c.read(*window);
    });
    // No frame has run yet, so Animate itself must have applied the start value; otherwise the
    // window could show in its old state first.
    EXPECT_EQ(c.read(*window), c.atStart);
    scene.Step(kDelta);
    EXPECT_FALSE(done);
    PlayToEnd(done);

    EXPECT_EQ(doneCount, 1);
    EXPECT_EQ(atDone, c.atEnd);
    scene.Step(kDelta);
    EXPECT_EQ(doneCount, 1);
    EXPECT_EQ(c.read(*window), c.atEnd);

    transition->Stop();
    EXPECT_EQ(c.read(*window), c.afterStop);
}

INSTANTIATE_TEST_SUITE_P(Stock, TransitionCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransitionTest, AnimatingAgainDropsTheEarlierEnd) {
    auto* fade = window->AddComponent<FadeTransition>(TransitionRole::In, 0.5f);
    int firstDone = 0;
    bool secondDone = false;

    fade->Animate(*window, [&] { ++firstDone; });
    scene.Step(kDelta);
    // This comes after one of the eight frames, while the first run is still pending. The first
    // callback must not run then or later.
    fade->Animate(*window, [&] { secondDone = true; });
    PlayToEnd(secondDone);
    scene.Step(kDelta);

    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(AlphaOf(*window), 1);
}

// Windows with stock in- and out-transitions, opened and closed through a frame mid-transition.
class InterruptedTransitionTest : public TransitionTest, public ::testing::WithParamInterface<const char*> {
protected:
    InterruptedTransitionTest() {
        const bool fade = std::string(GetParam()) == "Fade";
        Register("Both", fade, true);
        Register("OutOnly", fade, false);
        frame = window->AddComponent<WindowFrame>(WindowFrameSettings{{"Both", "OutOnly"}});
    }

    static void Register(const std::string& name, bool fade, bool withIn) {
        // The flags are captured by value because the registered template outlives this call.
        WindowTemplates::Register(name, [fade, withIn](Object& parent) {
            Object* root = WindowTemplates::EmptyWindow(parent);
            root->Rect().SetAnchoredPosition(kRest);
            for (TransitionRole role : {TransitionRole::In, TransitionRole::Out}) {
                // OutOnly windows get no in-transition, so nothing animates them back to rest when
                // they are reopened.
                if (role == TransitionRole::In && !withIn)
                    continue;
                if (fade)
                    root->AddComponent<FadeTransition>(role, 0.5f);
                else
                    root->AddComponent<SlideTransition>(role, SlideEdge::Bottom, 0.5f);
            }
            return root;
        });
    }

    // Against transitions of 0.5 seconds, 3 frames (0.1875 s) stop partway and 40 frames (2.5 s)
    // leave ample time to finish.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            scene.Step(kDelta);
    }
    Object& Root(const std::string& id) { return frame->Get(id)->GetObject(); }
    bool AtRest(const std::string& id) {
        return Root(id).Rect().AnchoredPosition() == kRest && AlphaOf(Root(id)) == 1;
    }

    WindowFrame* frame;
};

TEST_P(InterruptedTransitionTest, ClosedWhileComingInItEndsHidden) {
    frame->Open("Both");
    Step(3);
    // The in-transition is still running here, and its end must not leave the window shown.
    // OutOnly has no in-transition to interrupt.
    frame->Close("Both");
    Step(40);

    EXPECT_FALSE(Root("Both").ActiveSelf());
    EXPECT_FALSE(frame->IsOpen("Both"));
}

TEST_P(InterruptedTransitionTest, ReopenedWhileGoingOutItEndsShownAtRest) {
    for (const char* id : {"Both", "OutOnly"}) {
        frame->Open(id);
        Step(40);
        frame->Close(id);
        Step(3);
        // Reopening cuts the out-transition short. The 40 frames that follow are long enough for a
        // late end to hide the window, if it still came.
        frame->Open(id);
        Step(40);

        EXPECT_TRUE(Root(id).ActiveSelf()) << id;
        EXPECT_TRUE(frame->IsOpen(id)) << id;
        EXPECT_TRUE(AtRest(id)) << id;
    }
}

TEST_P(InterruptedTransitionTest, ReopenedAfterGoingOutItOpensAtRest) {
    for (const char* id : {"Both", "OutOnly"}) {
        frame->Open(id);
        Step(40);
        frame->Close(id);
        Step(40);
        ASSERT_FALSE(Root(id).ActiveSelf()) << id;

        frame->Open(id);
        Step(40);

        EXPECT_TRUE(AtRest(id)) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Stock, InterruptedTransitionTest, ::testing::Values("Fade", "Slide"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace lumi
