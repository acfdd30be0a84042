/*
 * Ties each coroutine frame to the Routine that owns it and lets the scheduler pick what resumes
 * when a nested routine starts or ends.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"

namespace lumi {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // Destroying a frame also destroys a nested Routine held in it, so stopping the outermost one
    // ends the chain.
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Routine::FinalStep::await_suspend(Handle finished) const noexcept {
    return RoutineScheduler::Leave(finished);
}

std::coroutine_handle<> Routine::ChildStep::await_suspend(Handle parent) const noexcept {
    return RoutineScheduler::Enter(parent, child_);
}

void Routine::ChildStep::await_resume() const {
    if (child_ && child_.promise().exception)
        std::rethrow_exception(child_.promise().exception);
}

}  // namespace lumi
