/*
 * Checks in which frame delayed calls run, in what order, and what keeps them from running. Each
 * call adds its name and frame to a shared list, and comparing the whole list covers order, timing
 * and missing calls at once. Tests make their calls first and then step the scene at 60 frames a
 * second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/DelayedCalls.h"

namespace lumi {
namespace {

using Lines = std::vector<std::string>;

class DelayedCallsTest : public ::testing::Test {
protected:
    // A call that notes its name and the frame it ran in.
    std::function<void()> Note(std::string name) {
        // The name is copied because the call runs long after Note has returned.
        return [this, name] { ran.push_back(name + "@" + std::to_string(Time::FrameCount())); };
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            scene.Step(1 / 60.f);
    }

    // Declared before the scene and so destroyed after it, since calls held by the scene write
    // here.
    Lines ran;
    Scene scene;
};

// At 60 frames a second, 0.02 s is 1.2 frames and 0.03 s is 1.8, so a, b and c all run in frame 2,
// c last because its deadline is later. 0.1 s is 6 frames.
TEST_F(DelayedCallsTest, EarliestDeadlineRunsFirstAndEqualDeadlinesInTheOrderMade) {
    DelayedCalls::After(0.1f, Note("d"));
    DelayedCalls::After(0.03f, Note("c"));
    DelayedCalls::After(0.02f, Note("a"));
    DelayedCalls::After(0.02f, Note("b"));
    Steps(10);
    EXPECT_EQ(ran, (Lines{"a@2", "b@2", "c@2", "d@6"}));
}

TEST_F(DelayedCallsTest, ACallMadeWhileCallsRunWaitsForTheNextFrame) {
    DelayedCalls::After(0, [this] {
        Note("outer")();
        DelayedCalls::After(0, Note("inner"));
    });
    Steps(2);
    EXPECT_EQ(ran, (Lines{"outer@1", "inner@2"}));
}

TEST_F(DelayedCallsTest, CancelledCallsNeverRun) {
    const int cancelled = DelayedCalls::After(0.05f, Note("cancelled before"));
    int cancelledByEarlier = -1;
    // Reads the id by reference, because the call it cancels is made on the next line. Both are
    // due in frame 1, so the cancel must reach a call that is already due.
    DelayedCalls::After(0.01f, [&] { DelayedCalls::Cancel(cancelledByEarlier); });
    cancelledByEarlier = DelayedCalls::After(0.01f, Note("cancelled by an earlier call"));
    const int kept = DelayedCalls::After(0.05f, Note("kept"));
    EXPECT_NE(cancelled, -1);
    EXPECT_NE(cancelled, kept);
    DelayedCalls::Cancel(cancelled);
    EXPECT_FALSE(scene.System<DelayedCalls>().IsPending(cancelled));
    Steps(5);
    EXPECT_EQ(ran, (Lines{"kept@3"}));
}

TEST_F(DelayedCallsTest, CallsTiedToAnObjectAreDroppedWithIt) {
    Object* doomed = scene.CreateObject("Doomed");
    Object* doomedChild = doomed->CreateChild("Child");
    Object* cancelled = scene.CreateObject("Cancelled");
    DelayedCalls::After(0.01f, Note("tied to the destroyed object"), doomed);
    DelayedCalls::After(0.01f, Note("tied to its child"), doomedChild);
    DelayedCalls::After(0.01f, Note("tied to a cancelled object"), cancelled);
    DelayedCalls::After(0.01f, Note("tied to nothing"));
    Object::Destroy(doomed);
    DelayedCalls::CancelAll(cancelled);
    // For a destroyed object After takes no call and returns -1 instead of an id, even before the
    // next step.
    EXPECT_EQ(DelayedCalls::After(0, Note("tied after the destroy"), doomed), -1);
    Steps(2);
    EXPECT_EQ(ran, (Lines{"tied to nothing@1"}));
}

TEST_F(DelayedCallsTest, AThrowingCallIsLoggedAndTheOthersStillRun) {
    LogCapture capture;
    // Made first and due in the same frame as "after", so the exception must be caught for each
    // call, not around the whole run.
    DelayedCalls::After(0, [] { throw std::runtime_error("call failed"); });
    DelayedCalls::After(0, Note("after"));
    Steps(1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "call failed"));
    EXPECT_EQ(ran, (Lines{"after@1"}));
}

}  // namespace
}  // namespace lumi
