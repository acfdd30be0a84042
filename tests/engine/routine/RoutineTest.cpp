/*
 * Checks when routines resume from each kind of wait, what ends them early and where their
 * exceptions go. Routines write to a Journal that stamps each note with frame and phase, and Guard
 * locals add a line when a routine's frame is destroyed, so one list shows steps, order and
 * cleanup together. Stage bundles the journal with a scene and a Host component that starts the
 * routines. The table-driven tests build a new Stage for each case, so every case counts its
 * frames from 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"

namespace lumi {
namespace {

// What the routines did, each line stamped with the frame and, once the late phase of that
// frame has run, " end".
struct Journal {
    std::vector<std::string> lines;
    // Starts at -1, which matches no frame, so notes made before the first step carry no " end".
    int64_t lateFrame = -1;

    void Note(const std::string& what) {
        // The frame count stays the same between steps, so a note made after Steps(2) has returned
        // is stamped "@2 end".
        const int64_t frame = Time::FrameCount();
        lines.push_back(what + "@" + std::to_string(frame) + (lateFrame == frame ? " end" : ""));
    }
};

// A local of a routine: its destructor shows that the routine's frame was destroyed.
struct Guard {
    // A reference, so the journal must outlive every routine that holds a Guard.
    Journal& journal;
    std::string name;
    // Runs whether the routine finishes or is stopped while waiting. The line carries no frame
    // stamp.
    ~Guard() { journal.lines.push_back(name + " gone"); }
};

class Host : public Component {
public:
    explicit Host(Journal& journal) : journal_(journal) {}
    // Lets a test act from inside a frame's update; left empty, it does nothing.
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate)
            onUpdate();
    }
    // End-of-frame waits resume after this in the same frame, which is what gives their notes the
    // " end" stamp.
    void LateUpdate() override { journal_.lateFrame = Time::FrameCount(); }

private:
    Journal& journal_;
};

// A scene with one routine owner, "Parent/Owner".
struct Stage {
    Journal journal;  // outlives the scene, whose teardown ends routines
    Scene scene;
    // Members are initialised in the order declared, and each of these needs the one above it, so
    // the order must stay.
    Object* parent = scene.CreateObject("Parent");
    Object* owner = parent->CreateChild("Owner");
    Host* host = owner->AddComponent<Host>(journal);
    // Kept here so that plain function pointers, which capture nothing, can reach it through the
    // Stage.
    RoutineHandle handle;

    void Steps(int count, float delta = 1 / 60.f) {
        for (int i = 0; i < count; ++i)
            scene.Step(delta);
    }
    const std::vector<std::string>& Notes() const { return journal.lines; }
};

using Lines = std::vector<std::string>;

// The co_return is what makes this a coroutine; without it the body would be an ordinary function
// that returns no Routine.
Routine Nothing() {
    co_return;
}

Routine NoWait(Journal& j) {
    j.Note("only step");
    co_return;
}

Routine TwoSteps(Journal& j) {
    j.Note("first");
    co_await NextFrame();
    j.Note("second");
}

// The name is taken by value and so lives in the coroutine's frame. A reference to a temporary
// string would dangle after the first wait.
Routine Forever(Journal& j, std::string name) {
    Guard guard{j, name};
    for (;;) {
        co_await NextFrame();
        j.Note(name);
    }
}

// The child never finishes, so "parent resumed" could only appear if stopping the child wrongly
// let the parent go on.
Routine Nested(Journal& j) {
    Guard guard{j, "parent"};
    co_await Forever(j, "child");
    j.Note("parent resumed");
}

Routine ChildOfOneFrame(Journal& j) {
    j.Note("child");
    co_await NextFrame();
    j.Note("child done");
}

// Both references point to locals of the test, which flips ready between steps and must keep the
// two alive while the routine waits.
Routine Sequence(Journal& j, const bool& ready, int& checks) {
    co_await NextFrame();
    j.Note("next frame");
    co_await WaitUntil([&] {
        ++checks;
        return ready;
    });
    j.Note("until");
    co_await EndOfFrame();
    j.Note("end of frame");
    co_await EndOfFrame();
    j.Note("end of next frame");
    co_await ChildOfOneFrame(j);
    j.Note("after child");
}

class RoutineTest : public ::testing::Test, public Stage {};

TEST_F(RoutineTest, FirstStepRunsInsideStartRoutine) {
    handle = host->StartRoutine(TwoSteps(journal));
    EXPECT_EQ(Notes(), (Lines{"first@0"}));
    EXPECT_TRUE(IsRunning(handle));
    Steps(2);
    EXPECT_EQ(Notes(), (Lines{"first@0", "second@1"}));
    EXPECT_FALSE(IsRunning(handle));

    // A true handle means only that the routine was started; this one has already finished by the
    // time StartRoutine returns.
    RoutineHandle instant = host->StartRoutine(NoWait(journal));
    EXPECT_TRUE(instant);
    EXPECT_FALSE(IsRunning(instant));
    EXPECT_EQ(Notes().back(), "only step@2 end");
}

TEST_F(RoutineTest, EachWaitResumesInItsFrameAndPhase) {
    bool ready = false;
    int checks = 0;
    host->StartRoutine(Sequence(journal, ready, checks));
    Steps(2);
    ready = true;
    Steps(4);
    // The condition wait begins in frame 1, fails its check in frame 2 and passes in frame 3. The
    // first EndOfFrame is reached before the end of frame 3 and resumes there; the second is
    // reached at that end and so waits for frame 4's. The child runs its first step at once, and
    // the parent resumes in the same frame in which the child finishes.
    EXPECT_EQ(Notes(), (Lines{"next frame@1", "until@3", "end of frame@3 end", "end of next frame@4 end",
                              "child@4 end", "child done@5", "after child@5"}));
    EXPECT_EQ(checks, 2) << "checked once a frame, from the frame after the wait began";
}

Routine ResumeAfterNextFrame(Journal& j) {
    co_await NextFrame();
    j.Note("resumed");
}
Routine ResumeAfterZeroSeconds(Journal& j) {
    co_await WaitForSeconds(0);
    j.Note("resumed");
}
Routine ResumeAfterTrueCondition(Journal& j) {
    co_await WaitUntil([] { return true; });
    j.Note("resumed");
}
Routine ResumeAfterInstantChild(Journal& j) {
    co_await Nothing();
    j.Note("resumed");
}
Routine ResumeAfterEndOfFrame(Journal& j) {
    co_await EndOfFrame();
    j.Note("resumed");
}

TEST(RoutineWaits, OnlyEndOfFrameResumesInTheFrameTheWaitWasReached) {
    const struct {
        const char* name;
        Routine (*make)(Journal&);
        const char* expected;
    } cases[] = {
        {"next frame", ResumeAfterNextFrame, "resumed@2"},
        {"zero seconds", ResumeAfterZeroSeconds, "resumed@2"},
        {"condition already true", ResumeAfterTrueCondition, "resumed@2"},
        {"child that never waits", ResumeAfterInstantChild, "resumed@2"},
        {"end of frame", ResumeAfterEndOfFrame, "resumed@1 end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        // Starting from Update puts the beginning of the wait inside frame 1, so a wait that
        // resumed too early would show up as "resumed@1".
        stage.host->onUpdate = [&] {
            if (Time::FrameCount() == 1)
                stage.host->StartRoutine(c.make(stage.journal));
        };
        stage.Steps(3);
        EXPECT_EQ(stage.Notes(), (Lines{c.expected}));
    }
}

Routine NoteAfterSeconds(Journal& j, float seconds) {
    co_await WaitForSeconds(seconds);
    j.Note("resumed");
}

// In 60ths of a second, 0.5 s is frame 30 and 0.26 s is 15.6, rounded up to 16; 0.1 s begun at
// frame 10 ends at 10 + 6 = 16. With steps of 0.1, the 0.3 s wait must end at frame 3 even if the
// added floats come out slightly below the deadline.
TEST(RoutineWaits, SecondsResumeOnTheFirstFrameAtOrPastTheDeadline) {
    const struct {
        const char* name;
        float delta;
        int startAfterFrames;
        float seconds;
        const char* expected;
    } cases[] = {
        {"deadline on a frame", 1 / 60.f, 0, 0.5f, "resumed@30"},
        {"deadline on a frame, steps that only add up in exact arithmetic", 0.1f, 0, 0.3f, "resumed@3"},
        {"deadline between frames", 1 / 60.f, 0, 0.26f, "resumed@16"},
        {"counted from the time the wait began", 1 / 60.f, 10, 0.1f, "resumed@16"},
        {"negative seconds wait a frame", 1 / 60.f, 0, -1.f, "resumed@1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.Steps(c.startAfterFrames, c.delta);
        stage.host->StartRoutine(NoteAfterSeconds(stage.journal, c.seconds));
        // Forty steps go past the latest expected frame, 30, and would also reveal a second
        // resume.
        stage.Steps(40, c.delta);
        EXPECT_EQ(stage.Notes(), (Lines{c.expected}));
    }
}

Routine NoteEachFrame(Journal& j, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        j.Note(name);
    }
}

TEST_F(RoutineTest, RoutinesResumeInTheOrderTheyBeganWaiting) {
    host->StartRoutine(NoteEachFrame(journal, "early", 2));
    host->StartRoutine(NoteAfterSeconds(journal, 2 / 60.f));
    Steps(3);
    // "early" began its second wait in frame 1, after the seconds wait had begun.
    EXPECT_EQ(Notes(), (Lines{"early@1", "resumed@2", "early@2"}));
}

TEST(RoutineStops, StoppedRoutineAndItsChildEndWithoutAnotherStep) {
    const struct {
        const char* name;
        void (*stop)(Stage&);
    } cases[] = {
        {"stopped by handle", [](Stage& s) { s.host->StopRoutine(s.handle); }},
        {"all of the owner's routines stopped", [](Stage& s) { s.host->StopAllRoutines(); }},
        {"owner destroyed", [](Stage& s) { Object::Destroy(s.owner); }},
        {"owner's parent destroyed", [](Stage& s) { Object::Destroy(s.parent); }},
        {"owner deactivated", [](Stage& s) { s.owner->SetActive(false); }},
        {"owner's parent deactivated", [](Stage& s) { s.parent->SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.handle = stage.host->StartRoutine(Nested(stage.journal));
        stage.Steps(2);
        c.stop(stage);
        // Checked before any further step: the stop itself must destroy both frames, the child's
        // before its parent's. The three steps that follow show that nothing resumes.
        EXPECT_FALSE(IsRunning(stage.handle));
        const Lines stopped{"child@1", "child@2", "child gone", "parent gone"};
        EXPECT_EQ(stage.Notes(), stopped);
        stage.Steps(3);
        EXPECT_EQ(stage.Notes(), stopped);
    }
}

Routine WaitsLong(Journal& j) {
    Guard guard{j, "long wait"};
    co_await WaitForSeconds(100);
}

// Notes each check, so a test can tell whether the condition was evaluated at all.
Routine WaitsOnCondition(Journal& j) {
    Guard guard{j, "condition wait"};
    co_await WaitUntil([&] {
        j.Note("checked");
        return false;
    });
}

TEST_F(RoutineTest, ADisabledOwnersRoutinesEndInTheNextFrameAfterItsObjectGoesInactive) {
    // The scene says nothing when a disabled component's object goes inactive, so the scheduler
    // finds out in its next pass, before it checks any wait.
    host->StartRoutine(WaitsLong(journal));
    host->StartRoutine(WaitsOnCondition(journal));
    // Disabling must come first. With the component still enabled, deactivating its object ends
    // the routines at once, and the later pass would go untested.
    host->SetEnabled(false);
    owner->SetActive(false);
    Steps(1);
    EXPECT_EQ(Notes(), (Lines{"long wait gone", "condition wait gone"}));
}

// Only the component is disabled here; the object stays active, and that is what keeps the routine
// alive.
TEST_F(RoutineTest, DisablingTheOwnerKeepsItsRoutinesRunning) {
    handle = host->StartRoutine(Forever(journal, "step"));
    host->SetEnabled(false);
    Steps(2);
    EXPECT_TRUE(IsRunning(handle));
    EXPECT_EQ(Notes(), (Lines{"step@1", "step@2"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectWarnsAndDoesNothing) {
    owner->SetActive(false);
    LogCapture capture;
    handle = host->StartRoutine(TwoSteps(journal));
    Steps(2);
    EXPECT_FALSE(handle);
    // Even "first" is missing, so calling TwoSteps only creates the routine; its body does not
    // begin until StartRoutine runs it.
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Parent/Owner"));
}

enum class From { Step, NestedStep, WaitCondition };

// Performs the act from the chosen place and then tries to go on. After a stop, neither the nested
// TwoSteps nor the last note may leave a line, so only the Guard's line is expected.
Routine ActsFromInside(Stage& s, void (*act)(Stage&), From from) {
    Guard guard{s.journal, "locals"};
    switch (from) {
        case From::Step:
            // This wait lets StartRoutine return first, so the Stage's handle is already set when
            // the act uses it to stop the routine.
            co_await NextFrame();
            act(s);
            co_await TwoSteps(s.journal);  // a stopped routine starts no nested one
            break;
        case From::NestedStep:
            // The inner call acts from its own step, so the stop arrives while the outer routine
            // is waiting on it.
            co_await ActsFromInside(s, act, From::Step);
            break;
        case From::WaitCondition:
            co_await WaitUntil([&] {
                // The condition still returns true after the stop, which must not resume the
                // routine.
                act(s);
                return true;
            });
            break;
    }
    s.journal.Note("after the stop");
}

TEST(RoutineStops, StoppingFromInsideEndsTheRoutineAtItsNextWait) {
    const auto stopOwn = [](Stage& s) { s.host->StopRoutine(s.handle); };
    const auto destroyOwner = [](Stage& s) { Object::Destroy(s.owner); };
    const auto deactivateOwner = [](Stage& s) { s.owner->SetActive(false); };
    const struct {
        const char* name;
        void (*act)(Stage&);
        From from;
    } cases[] = {
        {"own handle", stopOwn, From::Step},
        {"own handle, from a nested routine", stopOwn, From::NestedStep},
        {"own handle, from a wait condition", stopOwn, From::WaitCondition},
        {"owner destroyed", destroyOwner, From::Step},
        {"owner destroyed, from a wait condition", destroyOwner, From::WaitCondition},
        {"owner deactivated, from a nested routine", deactivateOwner, From::NestedStep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.handle = stage.host->StartRoutine(ActsFromInside(stage, c.act, c.from));
        stage.Steps(3);
        EXPECT_FALSE(IsRunning(stage.handle));
        // The nested case has two routine frames, each with its own Guard, hence two lines.
        const Lines gone =
            c.from == From::NestedStep ? Lines{"locals gone", "locals gone"} : Lines{"locals gone"};
        EXPECT_EQ(stage.Notes(), gone);
    }
}

// The list is held by reference because the test fills it after starting this routine; it is first
// read in frame 1.
Routine StopsOthers(Host& host, const std::vector<RoutineHandle>& victims) {
    co_await NextFrame();
    for (RoutineHandle victim : victims)
        host.StopRoutine(victim);
}

Routine NoteAtEachEndOfFrame(Journal& j) {
    Guard guard{j, "end of frame waiter"};
    for (;;) {
        co_await EndOfFrame();
        j.Note("end of frame");
    }
}

TEST_F(RoutineTest, ARoutineCanStopRoutinesDueLaterInTheSameFrame) {
    std::vector<RoutineHandle> victims;
    // Started first so that it resumes first in frame 1, before the frame waiter and the
    // end-of-frame waiter are due. Neither may leave a note of its own.
    host->StartRoutine(StopsOthers(*host, victims));
    victims.push_back(host->StartRoutine(Forever(journal, "frame waiter")));
    victims.push_back(host->StartRoutine(NoteAtEachEndOfFrame(journal)));
    Steps(3);
    EXPECT_EQ(Notes(), (Lines{"frame waiter gone", "end of frame waiter gone"}));
}

// The unreachable co_return keeps this a coroutine, so the exception is thrown when the routine
// runs its first step and not when the function is called.
Routine ThrowsAtOnce() {
    throw std::runtime_error("boom at once");
    co_return;
}
Routine ThrowsLater() {
    co_await NextFrame();
    throw std::runtime_error("boom later");
}
Routine ThrowsInChild() {
    co_await ThrowsLater();
}
Routine ThrowsInCondition() {
    // The return type is spelled out because a body that only throws would be deduced as void, not
    // bool.
    co_await WaitUntil([]() -> bool { throw std::runtime_error("boom in condition"); });
}

TEST(RoutineErrors, AnEscapingExceptionIsLoggedAndEndsThatRoutineOnly) {
    const struct {
        const char* name;
        Routine (*make)();
        const char* message;
    } cases[] = {
        {"in the first step", ThrowsAtOnce, "boom at once"},
        {"after a wait", ThrowsLater, "boom later"},
        {"in a nested routine", ThrowsInChild, "boom later"},
        {"in a wait condition", ThrowsInCondition, "boom in condition"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        LogCapture capture;
        // Started before the failing routine and due to note in frames 1 to 3, so it shows that
        // the others go on and finish normally.
        RoutineHandle sibling = stage.host->StartRoutine(NoteEachFrame(stage.journal, "sibling", 3));
        RoutineHandle failing = stage.host->StartRoutine(c.make());
        stage.Steps(3);
        EXPECT_FALSE(IsRunning(failing));
        // Exactly one error, also for the nested case: an exception passing from child to parent
        // is not logged at each level.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.message));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Parent/Owner"));
        EXPECT_EQ(stage.Notes(), (Lines{"sibling@1", "sibling@2", "sibling@3"}));
        EXPECT_FALSE(IsRunning(sibling));
    }
}

// The child's exception comes out of the parent's co_await, so an ordinary try block catches it.
// It arrives in frame 1, the frame in which the child threw, and once caught it is not logged as
// an error.
Routine CatchesChild(Journal& j) {
    try {
        co_await ThrowsLater();
    } catch (const std::runtime_error& e) {
        j.Note(std::string("caught ") + e.what());
    }
}

TEST_F(RoutineTest, AParentCanCatchWhatEscapesItsChild) {
    LogCapture capture;
    host->StartRoutine(CatchesChild(journal));
    Steps(2);
    EXPECT_EQ(Notes(), (Lines{"caught boom later@1"}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace lumi
