#pragma once

#include <functional>
#include <utility>

#include "engine/routine/Routine.h"

namespace lumi {

// The waits a Routine can co_await. All but EndOfFrame resume in FramePhase::Routines and
// never in the frame they were reached in.

struct RoutineWaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame : RoutineWaitBase {
    void await_suspend(Routine::Handle routine) const;
};

// Resumes on the first frame whose game time is at or past the time it was reached plus `seconds`.
class WaitForSeconds : public RoutineWaitBase {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    void await_suspend(Routine::Handle routine) const;

private:
    float seconds_;
};

// Checks the condition once a frame, from the next frame on, and resumes when it holds.
class WaitUntil : public RoutineWaitBase {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    void await_suspend(Routine::Handle routine) const;

private:
    std::function<bool()> condition_;
};

// Resumes in the end-of-frame phase of the frame it was reached in, after the late phase
// (reached in that phase itself, or between frames: at the end of the next frame).
struct EndOfFrame : RoutineWaitBase {
    void await_suspend(Routine::Handle routine) const;
};

}  // namespace lumi
