/*
 * Drives a TimeManager one second per frame and checks in which frame each callback runs. Most
 * tests register timers whose callbacks append "id@frame" to a shared list, step a number of
 * frames and compare the whole list, so a firing that is missing, extra or early shows up as a
 * difference. Between steps they pause, resume, complete, stop or re-register timers, some of them
 * from inside a running callback, to pin down the order of work within one tick.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/board/time/TimeManager.h"
#include "tests/game/support/ServiceTest.h"

namespace {

class TimeManagerTimersTest : public ServiceTest {
protected:
    // Registers a timer that notes the run time of each firing.
    void RegisterNoting(const std::string& id, float duration, bool repeating, float initial = 0) {
        // The callback runs long after this call returns, so it copies the id; the frame number is
        // read through the fixture at firing time.
        time->RegisterTimer(
            id, duration, [this, id] { fired.push_back(id + "@" + std::to_string(frames)); }, repeating,
            initial);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so a callback that runs within the n-th step notes n, not n
            // - 1.
            ++frames;
            Step(1.0f);
        }
    }

    TimeManager* time = AddTimeManager();
    std::vector<std::string> fired;
    int frames = 0;
};

struct StartCase {
    float initial;
    bool repeating;
    std::vector<std::string> expected;  // firings within 160 one-second frames
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << "initial " << c.initial << (c.repeating ? ", repeating" : "");
}

class TimerStartTest : public TimeManagerTimersTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TimerStartTest, StartsFromTheInitialRemainingTimeOnlyWhenItIsPositive) {
    // With 30 s to start and a period of 120 s, the repeating timer fires at 30 and at 30 + 120 =
    // 150; the next would come at 270, outside the 160 frames.
    RegisterNoting("t", 120, GetParam().repeating, GetParam().initial);
    Frames(160);
    EXPECT_EQ(fired, GetParam().expected);
}

// Zero and a negative initial time both fall back to the full 120 s instead of firing at once.
INSTANTIATE_TEST_SUITE_P(Cases, TimerStartTest,
                         ::testing::Values(StartCase{0, false, {"t@120"}}, StartCase{-5, false, {"t@120"}},
                                           StartCase{30, false, {"t@30"}},
                                           StartCase{30, true, {"t@30", "t@150"}}));

TEST_F(TimeManagerTimersTest, RegisteringAgainReArmsAndUnpausesTheSameTimer) {
    RegisterNoting("t", 5, false);
    Frames(3);
    time->PauseTimer("t");
    // Two of the 5 s are left and the timer is paused. Registering resets both, so it fires at 3 +
    // 5 = 8; frame 7 must still be silent.
    RegisterNoting("t", 5, false);
    Frames(4);
    EXPECT_TRUE(fired.empty());
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"t@8"}));
    EXPECT_FALSE(time->HasTimer("t"));
}

TEST_F(TimeManagerTimersTest, AOneShotIsRemovedBeforeItsCallbackSoItCanRegisterItselfAgain) {
    bool registeredDuringCallback = true;
    // The callback registers itself by name, so it needs a named std::function captured by
    // reference, and it must outlive the frames below.
    std::function<void()> again = [&] {
        registeredDuringCallback = time->HasTimer("t");
        fired.push_back("t@" + std::to_string(frames));
        // The push above comes first: the list holds one entry at the first firing, which re-arms,
        // and two at the second, which does not. Six frames leave room for an unwanted third
        // firing.
        if (fired.size() < 2)
            time->RegisterTimer("t", 2, again);
    };
    time->RegisterTimer("t", 2, again);
    Frames(6);
    EXPECT_FALSE(registeredDuringCallback);
    EXPECT_EQ(fired, (std::vector<std::string>{"t@2", "t@4"}));
}

TEST_F(TimeManagerTimersTest, ARepeatingTimerRegisteringItsOwnIdEndsWithTheNewDuration) {
    time->RegisterTimer(
        "t", 2, [&] { time->RegisterTimer("t", 7, nullptr, true, 3); }, true);
    // Both earlier values would show here if they survived: 2 from the old duration, 3 from the
    // nested call's initial time.
    Frames(2);
    // The re-registration set 3 s, then the restart after the callback reads the new period.
    EXPECT_FLOAT_EQ(time->GetRemainingTime("t"), 7);
}

TEST_F(TimeManagerTimersTest, ARepeatingTimerRestartsFromItsDurationAndDropsTheOvershoot) {
    // The time left runs 1.5, 0.5, -0.5 and fires in frame 3. Carrying the half second over would
    // leave 2 s and bring the second firing to frame 5 instead of 6.
    RegisterNoting("t", 2.5f, true);
    Frames(6);
    EXPECT_EQ(fired, (std::vector<std::string>{"t@3", "t@6"}));
    EXPECT_FLOAT_EQ(time->GetRemainingTime("t"), 2.5f);
}

TEST_F(TimeManagerTimersTest, ACallbackThatStopsTimersKeepsThemStopped) {
    time->RegisterTimer(
        "first", 1,
        [&] {
            time->StopTimer("first");
            time->StopTimer("second");
        },
        true);
    // It is due in the same tick as "first", so being due is not enough: a timer stopped by an
    // earlier callback of that tick must be skipped.
    RegisterNoting("second", 1, false);
    Frames(3);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(time->HasTimer("first"));
}

TEST_F(TimeManagerTimersTest, TimersAddedDuringTheTickStartInTheNextFrame) {
    // At half a second, "late" would be due at once if the running tick picked it up; it has to
    // wait for frame 2.
    time->RegisterTimer("first", 1, [&] { RegisterNoting("late", 0.5f, false); });
    Frames(1);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(time->HasTimer("late"));
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"late@2"}));
}

TEST_F(TimeManagerTimersTest, APausedTimerHoldsItsTimeAndACompletedOneWaitsForResume) {
    RegisterNoting("t", 10, false);
    Frames(4);
    time->PauseTimer("t");
    // The pause holds 10 - 4 = 6 s through frame 24. Completing does not lift it, so frames 25 and
    // 26 stay silent and the resumed timer fires in 27.
    Frames(20);
    EXPECT_FLOAT_EQ(time->GetRemainingTime("t"), 6);
    time->CompleteTimer("t");
    Frames(2);
    EXPECT_TRUE(fired.empty());
    time->ResumeTimer("t");
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"t@27"}));
}

TEST_F(TimeManagerTimersTest, CompleteFiresInTheNextTickAndStopSkipsTheCallback) {
    RegisterNoting("done", 100, false);
    RegisterNoting("stopped", 1, false);
    // Completing only makes the timer due; the callback waits for the next tick, here frame 1
    // instead of 100.
    time->CompleteTimer("done");
    time->StopTimer("stopped");
    Frames(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"done@1"}));
}

TEST_F(TimeManagerTimersTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    lumi::LogCapture log;
    time->RegisterTimer("bad", 1, [] { throw std::runtime_error("boom"); });
    RegisterNoting("good", 1, false);
    Frames(1);
    EXPECT_TRUE(log.Contains(lumi::LogLevel::Error, "[TimeManager] Exception in timer callback 'bad': boom"));
    EXPECT_EQ(fired, (std::vector<std::string>{"good@1"}));
    // The failed one-shot does not stay behind to throw again in each later frame.
    EXPECT_FALSE(time->HasTimer("bad"));
}

TEST_F(TimeManagerTimersTest, UnknownIdsAreIgnoredAndRemainingTimeIsNeverNegative) {
    time->PauseTimer("none");
    time->ResumeTimer("none");
    time->CompleteTimer("none");
    time->StopTimer("none");
    EXPECT_FALSE(time->HasTimer("none"));
    // Zero is also the answer for a completed timer, as below, so only HasTimer tells an unknown
    // id from one that is due.
    EXPECT_EQ(time->GetRemainingTime("none"), 0);
    time->RegisterTimer("t", 1, nullptr, true);
    time->CompleteTimer("t");
    EXPECT_EQ(time->GetRemainingTime("t"), 0);
}

TEST_F(TimeManagerTimersTest, TimersTickBeforeInitialize) {
    RegisterNoting("t", 1, false);
    Frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"t@1"}));
}

}  // namespace
