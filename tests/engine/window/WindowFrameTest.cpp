/*
 * Checks how a WindowFrame builds windows from registered templates, opens and closes them, and
 * works with their transitions. Probe windows and hand-driven transitions write each call into one
 * shared journal, so a test compares the exact order of steps and whether the window was shown at
 * each. A test usually builds a frame, clears the journal of the building entries, acts and
 * compares. Transitions end only when a test calls Finish, which lets it deliver completions late
 * or out of order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/WindowController.h"
#include "engine/window/WindowFrame.h"
#include "engine/window/WindowTemplates.h"
#include "engine/window/WindowTransition.h"

namespace lumi {
namespace {

using Journal = std::vector<std::string>;

struct NumberProperties : WindowProperties {
    explicit NumberProperties(int v) : value(v) {}
    int value;
};

std::shared_ptr<WindowProperties> Number(int value) {
    return std::make_shared<NumberProperties>(value);
}

// Writes what the frame asks of it, with the record it sees and whether it is shown.
class ProbeWindow : public WindowController {
public:
    explicit ProbeWindow(Journal& journal) : journal_(journal) {}

    // Runs when the window starts hiding.
    std::function<void()> onHide;

protected:
    void OnPropertiesSet() override {
        // The result is null when the window was opened without a record, and the journal then
        // says "none".
        auto* number = PropertiesAs<NumberProperties>();
        Note("props " + (number ? std::to_string(number->value) : std::string("none")));
    }
    void OnHideStarted() override {
        Note("hide");
        // The hook runs inside the frame's call to Close, so a test can use it to call back into
        // the frame halfway through.
        if (onHide)
            onHide();
    }
    void AddListeners() override { Note("add"); }
    void RemoveListeners() override { Note("remove"); }

private:
    // The name and the visibility are read at the moment of the call, so an entry shows whether a
    // step came before or after the window was shown or hidden.
    void Note(const std::string& what) {
        journal_.push_back(GetObject().Name() + " " + what + (IsVisible() ? " (shown)" : " (hidden)"));
    }
    Journal& journal_;
};

// A transition that ends only when the test says so. Stop is noted but keeps the completion, so
// that a test can deliver it late, as a transition that ignores Stop would.
class ManualTransition : public WindowTransition {
public:
    ManualTransition(TransitionRole role, Journal& journal) : WindowTransition(role), journal_(journal) {}

    // Nothing moves here: the completion is only stored, and starting again replaces one that was
    // not delivered.
    void Animate(Object& target, std::function<void()> whenDone) override {
        journal_.push_back(target.Name() + " " + RoleName());
        whenDone_ = std::move(whenDone);
    }
    void Stop() override { journal_.push_back(GetObject().Name() + " stop " + RoleName()); }
    void Finish() {
        auto whenDone = std::move(whenDone_);
        // A moved-from std::function has an unspecified value, so it is cleared by hand; a second
        // Finish then does nothing. Clearing comes before the call, so a completion that starts
        // this transition again does not lose the new one.
        whenDone_ = nullptr;
        if (whenDone)
            whenDone();
    }

private:
    std::string RoleName() const { return Role() == TransitionRole::In ? "in" : "out"; }
    Journal& journal_;
    std::function<void()> whenDone_;
};

class WindowFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builders capture this fixture and its journal, so the names have to be registered
        // for each test before it builds a frame.
        for (const char* name : {"A", "B", "C"})
            RegisterProbe(name, false);
        RegisterProbe("Animated", true);
    }

    void RegisterProbe(const std::string& name, bool transitions) {
        WindowTemplates::Register(name, [this, transitions](Object& parent) {
            // The name is a throwaway: the frame must rename the root to the template's id, and
            // the journal entries depend on that.
            Object* root = parent.CreateChild("unnamed");
            root->Rect().Stretch();
            root->AddComponent<ProbeWindow>(journal);
            if (transitions) {
                root->AddComponent<ManualTransition>(TransitionRole::In, journal);
                root->AddComponent<ManualTransition>(TransitionRole::Out, journal);
            }
            return root;
        });
    }

    // Builds a frame under a canvas from the given template names. The templates must be
    // registered first, because the windows are made along with the frame.
    WindowFrame& Build(std::vector<std::string> templates) {
        Object* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        Object* holder = canvas->CreateChild("Windows");
        holder->Rect().Stretch();
        auto* frame = holder->AddComponent<WindowFrame>(WindowFrameSettings{std::move(templates)});
        // Lets the new windows add their listeners without stepping the scene, so the "add"
        // entries are already in the journal when this returns.
        scene.AddNewListeners();
        return *frame;
    }

    // The id must name a window that was built, since the result of Get is used unchecked. A
    // missing transition throws, because a reference cannot stand for "none".
    ManualTransition& TransitionOf(WindowFrame& frame, const std::string& id, TransitionRole role) {
        for (auto* t : frame.Get(id)->GetObject().GetComponents<ManualTransition>()) {
            if (t->Role() == role)
                return *t;
        }
        throw std::logic_error("no transition");
    }

    // Siblings are drawn in order, so a higher index means nearer to the top.
    int DrawIndex(WindowFrame& frame, const std::string& id) {
        return frame.Get(id)->GetObject().SiblingIndex();
    }

    Journal journal;  // before the scene: windows write into it while the scene goes
    Scene scene;
};

TEST_F(WindowFrameTest, BuildsEveryListedWindowHiddenAndAddsItsListeners) {
    WindowFrame& frame = Build({"A", "B"});

    // The listeners are added while the windows are still hidden, so a window can react to events
    // before it is first opened.
    EXPECT_EQ(journal, (Journal{"A add (hidden)", "B add (hidden)"}));
    for (const char* id : {"A", "B"}) {
        WindowController* window = frame.Get(id);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetObject().Name(), id);
        EXPECT_EQ(window->GetObject().Parent(), &frame.GetObject());
        EXPECT_EQ(window->WindowId(), id);
        EXPECT_FALSE(frame.IsOpen(id));
        EXPECT_FALSE(window->IsVisible());
    }
    EXPECT_NE(frame.GetAs<ProbeWindow>("A"), nullptr);
}

// Nothing of a window is enabled before it first opens, even though its listeners are in place.
TEST_F(WindowFrameTest, NothingOfAWindowIsEnabledBeforeItOpens) {
    struct EnableCounter : Component {
        int enabled = 0;
        void OnEnable() override { ++enabled; }
    };
    EnableCounter* counter = nullptr;
    WindowTemplates::Register("Counted", [&counter](Object& parent) {
        Object* root = parent.CreateChild("unnamed");
        // The counter sits on a child of the root, so the test notices anything below the window
        // being enabled, not just the root itself.
        counter = root->CreateChild("Panel")->AddComponent<EnableCounter>();
        return root;
    });
    WindowFrame& frame = Build({"Counted"});
    // A full frame passes, so an enabling put off until the next step would be counted too.
    scene.Step(1 / 60.f);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->enabled, 0);
    EXPECT_TRUE(frame.GetObject().ActiveSelf()) << "the frame itself shows again";

    frame.Open("Counted");
    EXPECT_EQ(counter->enabled, 1);
}

TEST_F(WindowFrameTest, DestroyingTheFrameRemovesEveryWindowsListeners) {
    WindowFrame& frame = Build({"A", "B"});
    frame.Open("A");
    journal.clear();

    Object::Destroy(&frame.GetObject());
    // The step lets the destruction run its course before the journal is read.
    scene.Step(1 / 60.f);

    // B was never opened and still has to remove its listeners. The order between windows is left
    // open.
    EXPECT_THAT(journal, ::testing::UnorderedElementsAre("A remove (shown)", "B remove (hidden)"));
}

TEST_F(WindowFrameTest, OpeningAndClosingFollowTheRecordAndTheTransitions) {
    WindowFrame& frame = Build({"Animated"});
    ManualTransition& out = TransitionOf(frame, "Animated", TransitionRole::Out);
    WindowController& window = *frame.Get("Animated");
    journal.clear();

    frame.Open("Animated", Number(1));
    // The record arrives while the window is still hidden, so it can fill itself in before anyone
    // sees it. The out-transition is stopped before the in-transition starts, even on a first
    // opening.
    EXPECT_EQ(journal, (Journal{"Animated props 1 (hidden)", "Animated stop out", "Animated in"}));
    EXPECT_TRUE(frame.IsOpen("Animated"));
    EXPECT_TRUE(window.IsVisible());

    journal.clear();
    frame.Open("Animated", Number(2));
    EXPECT_EQ(journal, (Journal{"Animated props 2 (shown)"}))
        << "an open window plays no second in-transition";

    journal.clear();
    frame.Close("Animated");
    // The window hears of the closing while it is still shown. From here on it counts as closed,
    // though it stays visible until its out-transition ends.
    EXPECT_EQ(journal, (Journal{"Animated hide (shown)", "Animated stop in", "Animated out"}));
    EXPECT_FALSE(frame.IsOpen("Animated"));
    EXPECT_TRUE(window.IsVisible()) << "shown until the out-transition ends";
    out.Finish();
    EXPECT_FALSE(window.IsVisible());

    journal.clear();
    frame.Close("Animated");
    EXPECT_TRUE(journal.empty()) << "closing a closed window does nothing";

    frame.Open("Animated");
    EXPECT_EQ(journal, (Journal{"Animated props none (hidden)", "Animated stop out", "Animated in"}));
    EXPECT_EQ(window.Properties(), nullptr) << "an opening without a record replaces the earlier one";
}

TEST_F(WindowFrameTest, WindowWithoutTransitionsShowsAndHidesAtOnce) {
    WindowFrame& frame = Build({"A"});
    frame.Open("A", Number(5));
    EXPECT_TRUE(frame.Get("A")->IsVisible());
    EXPECT_EQ(frame.Get("A")->PropertiesAs<NumberProperties>()->value, 5);
    frame.Close("A");
    EXPECT_FALSE(frame.Get("A")->IsVisible());
}

TEST_F(WindowFrameTest, TheWindowOpenedLastIsDrawnOnTop) {
    WindowFrame& frame = Build({"A", "B", "C"});
    frame.Open("B");
    frame.Open("A");
    EXPECT_GT(DrawIndex(frame, "A"), DrawIndex(frame, "B"));
    // C comes later in the list and would lie above A if opening did not move A to the top.
    EXPECT_GT(DrawIndex(frame, "A"), DrawIndex(frame, "C"));

    frame.Open("B");  // already open: brought back on top
    EXPECT_GT(DrawIndex(frame, "B"), DrawIndex(frame, "A"));
}

TEST_F(WindowFrameTest, UnknownIdsAreLoggedAndIgnored) {
    WindowFrame& frame = Build({"A"});
    journal.clear();
    // The capture has to exist before the calls whose messages it counts.
    LogCapture log;

    frame.Open("Missing", Number(1));
    frame.Close("Missing");

    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Missing\" to open"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Missing\" to close"));
    EXPECT_FALSE(frame.IsOpen("Missing"));
    EXPECT_EQ(frame.Get("Missing"), nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(WindowFrameTest, BadSettingsEntriesAreLoggedAndSkipped) {
    LogCapture log;
    // The messages come while the frame is being built, so the capture is made first. Of the four
    // entries only the first "A" and "B" become windows.
    WindowFrame& frame = Build({"A", "NoSuchTemplate", "A", "B"});

    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchTemplate"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"A\" is listed twice"));
    EXPECT_EQ(frame.GetObject().ChildCount(), 2);
    EXPECT_EQ(journal, (Journal{"A add (hidden)", "B add (hidden)"}));
}

TEST_F(WindowFrameTest, TemplateWithoutControllerGetsAPlainOne) {
    // The template returns a bare object, so the controller found below must have been added by
    // the frame.
    WindowTemplates::Register("Bare", [](Object& parent) { return parent.CreateChild("x"); });
    WindowFrame& frame = Build({"Bare"});

    frame.Open("Bare");

    ASSERT_NE(frame.Get("Bare"), nullptr);
    EXPECT_TRUE(frame.Get("Bare")->IsVisible());
}

TEST_F(WindowFrameTest, ClosedDuringItsInTransitionTheWindowEndsHidden) {
    WindowFrame& frame = Build({"Animated"});
    ManualTransition& in = TransitionOf(frame, "Animated", TransitionRole::In);
    ManualTransition& out = TransitionOf(frame, "Animated", TransitionRole::Out);

    frame.Open("Animated");
    frame.Close("Animated");
    // The end of the out-transition hides the window. The in-transition, stopped by the close,
    // then reports its end late, and that must not show the window again.
    out.Finish();
    in.Finish();

    EXPECT_FALSE(frame.Get("Animated")->IsVisible());
    EXPECT_FALSE(frame.IsOpen("Animated"));
}

TEST_F(WindowFrameTest, ReopenedDuringItsOutTransitionTheWindowStaysShown) {
    WindowFrame& frame = Build({"Animated"});
    ManualTransition& out = TransitionOf(frame, "Animated", TransitionRole::Out);
    frame.Open("Animated");
    frame.Close("Animated");
    journal.clear();

    frame.Open("Animated");
    // The window was still visible when it was reopened, so the record arrives while it is shown.
    // The in-transition still plays, because the window had already counted as closed.
    EXPECT_EQ(journal, (Journal{"Animated props none (shown)", "Animated stop out", "Animated in"}));
    out.Finish();  // the stale end of the interrupted close

    EXPECT_TRUE(frame.Get("Animated")->IsVisible());
    EXPECT_TRUE(frame.IsOpen("Animated"));
}

TEST_F(WindowFrameTest, AWindowReopenedAsItStartsHidingStaysOpen) {
    WindowFrame& frame = Build({"Animated"});
    auto& window = *frame.GetAs<ProbeWindow>("Animated");
    frame.Open("Animated", Number(1));
    window.onHide = [&] {
        window.onHide = nullptr;
        frame.Open("Animated", Number(2));
    };
    journal.clear();
    frame.Close("Animated");
    // The reopening runs inside Close, right after the "hide" entry. Close must notice it on
    // return and go no further: there is no "stop in" and no "Animated out" at the end, as either
    // would undo the new opening.
    EXPECT_EQ(journal, (Journal{"Animated hide (shown)", "Animated props 2 (shown)", "Animated stop out",
                                "Animated in"}));
    EXPECT_TRUE(frame.IsOpen("Animated"));
    TransitionOf(frame, "Animated", TransitionRole::In).Finish();
    EXPECT_TRUE(window.IsVisible());
}

TEST_F(WindowFrameTest, AWindowClosesItselfThroughItsCloseRequest) {
    WindowFrame& frame = Build({"A", "Animated"});
    frame.Open("A");
    frame.Open("Animated");

    // Two ways to ask for the same thing: calling the window's request with the window itself, and
    // the shorter RequestClose. "A" has no transitions and hides at once, while "Animated" needs
    // its out-transition finished first.
    frame.Get("A")->CloseRequest(frame.Get("A"));
    frame.Get("Animated")->RequestClose();
    TransitionOf(frame, "Animated", TransitionRole::Out).Finish();

    EXPECT_FALSE(frame.Get("A")->IsVisible());
    EXPECT_FALSE(frame.Get("Animated")->IsVisible());
}

TEST_F(WindowFrameTest, CloseRequestOutsideAFrameIsLogged) {
    Object* loose = scene.CreateObject("Loose");
    // This window was added by hand, so no frame has hidden it and none listens to its request.
    // The request ends in a warning and the window stays shown.
    auto* window = loose->AddComponent<WindowController>();
    LogCapture log;

    window->RequestClose();

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no window frame holds it"));
    EXPECT_TRUE(window->IsVisible());
}

}  // namespace
}  // namespace lumi
