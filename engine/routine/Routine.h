#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Component.h"

namespace lumi {

class RoutineScheduler;
struct RoutineTask;

// The return type of a routine: a coroutine that belongs to a component and is driven by the
// scene's RoutineScheduler. Write it as a list of steps and start it from the component:
//   Routine Door::Open() {
//       co_await WaitForSeconds(0.3f);
//       co_await Swing();  // a nested routine runs to its end and stops with this one
//   }
//   RoutineHandle h = StartRoutine(Open());
// A routine does nothing until it is started or awaited, and it can be either only once.
// The waits are in engine/routine/Waits.h.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // A finished routine goes back to the routine that awaited it, or to the scheduler.
    struct FinalStep {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalStep final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        RoutineTask* task = nullptr;  // the started routine this one runs as part of
        Handle parent;                // the routine awaiting this one, if any
        int64_t awaitedInFrame = 0;
        std::exception_ptr exception;
    };

    // Runs an awaited routine as a child of the awaiting one; rethrows what escaped the child.
    class ChildStep {
    public:
        explicit ChildStep(Handle child) : child_(child) {}
        bool await_ready() const noexcept { return !child_; }
        std::coroutine_handle<> await_suspend(Handle parent) const noexcept;
        void await_resume() const;

    private:
        Handle child_;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // False for a routine that was moved from.
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // co_await Other(): Other runs at once as part of this routine, which goes on when Other has
    // ended, but never before the next frame.
    ChildStep operator co_await() && noexcept { return ChildStep(handle_); }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// Whether the routine is still running in the current scene (false once it ended or was stopped).
bool IsRunning(RoutineHandle handle);

}  // namespace lumi
