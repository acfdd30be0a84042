/*
 * Each wait suspends its routine by parking it with the scheduler, together with what must hold
 * before it resumes.
 */
#include "engine/routine/Waits.h"

#include "engine/routine/Deadline.h"
#include "engine/routine/RoutineScheduler.h"

namespace lumi {

void NextFrame::await_suspend(Routine::Handle routine) const {
    RoutineScheduler::Park(routine, {.kind = RoutineWait::Kind::NextFrame});
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
    // The delay counts from this suspension, not from the construction of the wait.
    RoutineScheduler::Park(routine,
                           {.kind = RoutineWait::Kind::Seconds, .deadline = DeadlineAfter(seconds_)});
}

void WaitUntil::await_suspend(Routine::Handle routine) const {
    // The pointer stays valid while waiting because the awaited object lives in the suspended
    // coroutine's frame.
    RoutineScheduler::Park(routine, {.kind = RoutineWait::Kind::Until, .condition = &condition_});
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
    RoutineScheduler::Park(routine, {.kind = RoutineWait::Kind::EndOfFrame});
}

}  // namespace lumi
