#include "engine/routine/RoutineScheduler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routine/Deadline.h"
#include "engine/routine/ExceptionText.h"

namespace lumi {

// One started routine: its outermost coroutine, its owner and what it waits for.
struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    const Component* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    Object* ownerObject = nullptr;
    Routine routine;
    std::coroutine_handle<> waiting;  // the coroutine that waits: the routine or one nested in it
    RoutineWait wait;
    int64_t readyFrame = 0;
    uint64_t waitOrder = 0;  // key in the frame waits; orders are never reused
    bool running = false;
    bool stopping = false;

    bool MustStop() const { return stopping || !ownerLife->alive || !ownerObject->ActiveInHierarchy(); }
    std::string OwnerPath() const { return ownerLife->alive ? ownerObject->Path() : "a destroyed object"; }
};

namespace {

void ReportFailure(const RoutineTask& task, const std::exception_ptr& error, const char* where) {
    Log::Error("Routine on '" + task.OwnerPath() + "' ended by an exception" + where + ": " +
               ExceptionText(error));
}

}  // namespace

RoutineScheduler::RoutineScheduler(Scene&) {}

RoutineScheduler::~RoutineScheduler() {
    // The frames are destroyed after the map is emptied, so a destructor in one finds nothing to stop.
    auto tasks = std::move(tasks_);
    tasks_.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine)
        return {};
    if (!owner.IsAlive() || !owner.GetObject().ActiveInHierarchy()) {
        Log::Warning("Routine not started: '" + owner.GetObject().Path() + "' is not active");
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->scheduler = this;
    task->id = nextId_++;
    task->owner = &owner;
    task->ownerLife = owner.Token();
    task->ownerObject = &owner.GetObject();
    Routine::Handle root = routine.handle_;
    root.promise().task = task.get();
    task->routine = std::move(routine);

    RoutineTask& started = *task;
    const RoutineHandle handle{started.id};
    tasks_.emplace(started.id, std::move(task));
    Run(started, root);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineTask* task = Find(handle.id);
    if (!task)
        return;
    if (task->running) {
        task->stopping = true;
    } else {
        Drop(task->id);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    StopWhere([&](const RoutineTask& task) { return task.owner == &owner; });
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const RoutineTask* task = Find(handle.id);
    return task && !task->MustStop();
}

void RoutineScheduler::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Routines)
        ResumeFrameWaits();
    if (phase == FramePhase::EndOfFrame)
        ResumeEndOfFrameWaits();
}

void RoutineScheduler::OnObjectDestroyed(Object& object) {
    StopWhere([&](const RoutineTask& task) { return task.ownerObject == &object; });
}

void RoutineScheduler::OnComponentStopped(Component& component) {
    // A disabled component keeps its routines; they stop with its object.
    if (!component.IsAlive() || !component.GetObject().ActiveInHierarchy())
        StopAll(component);
}

void RoutineScheduler::Park(Routine::Handle waiting, RoutineWait wait) {
    RoutineTask& task = *waiting.promise().task;
    task.scheduler->Enqueue(task, waiting, wait);
}

std::coroutine_handle<> RoutineScheduler::Enter(Routine::Handle parent, Routine::Handle child) {
    RoutineTask* task = parent.promise().task;
    if (task->stopping)
        return std::noop_coroutine();
    Routine::promise_type& promise = child.promise();
    promise.task = task;
    promise.parent = parent;
    promise.awaitedInFrame = Time::FrameCount();
    return child;
}

std::coroutine_handle<> RoutineScheduler::Leave(Routine::Handle finished) {
    Routine::promise_type& promise = finished.promise();
    if (!promise.parent || promise.task->stopping)
        return std::noop_coroutine();
    if (Time::FrameCount() > promise.awaitedInFrame)
        return promise.parent;
    // A child that ended in the frame it was awaited in: the parent goes on next frame.
    Park(promise.parent, {.kind = RoutineWait::Kind::NextFrame});
    return std::noop_coroutine();
}

void RoutineScheduler::Enqueue(RoutineTask& task, std::coroutine_handle<> waiting, RoutineWait wait) {
    task.waiting = waiting;
    task.wait = wait;
    if (wait.kind == RoutineWait::Kind::EndOfFrame) {
        endOfFrameWaits_.push_back(task.id);
        return;
    }
    task.readyFrame = Time::FrameCount() + 1;
    task.waitOrder = nextWaitOrder_++;
    frameWaits_.emplace(task.waitOrder, task.id);
}

void RoutineScheduler::ResumeFrameWaits() {
    // Steps may stop routines and begin waits (for later frames), so each turn looks up the next
    // wait afresh.
    uint64_t order = 0;
    for (auto it = frameWaits_.begin(); it != frameWaits_.end(); it = frameWaits_.upper_bound(order)) {
        order = it->first;
        RoutineTask& task = *Find(it->second);
        if (!ReadyToLeave(task))
            continue;
        frameWaits_.erase(order);
        Resume(task);
    }
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    // Waits begun in this phase are for the end of the next frame.
    std::vector<uint64_t> due;
    due.swap(endOfFrameWaits_);
    for (uint64_t id : due) {
        if (RoutineTask* task = Find(id))
            Resume(*task);
    }
}

bool RoutineScheduler::ReadyToLeave(RoutineTask& task) {
    if (task.MustStop())
        return true;
    if (Time::FrameCount() < task.readyFrame)
        return false;
    switch (task.wait.kind) {
        case RoutineWait::Kind::Seconds:
            return DeadlineReached(task.wait.deadline);
        case RoutineWait::Kind::Until:
            return ConditionHolds(task) || task.MustStop();
        default:
            return true;
    }
}

bool RoutineScheduler::ConditionHolds(RoutineTask& task) {
    // Marked running so that a stop asked for by the condition waits until it has returned.
    task.running = true;
    bool holds = false;
    try {
        holds = (*task.wait.condition)();
    } catch (...) {
        ReportFailure(task, std::current_exception(), " in its wait condition");
        task.stopping = true;
    }
    task.running = false;
    return holds;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    if (task.MustStop()) {
        Drop(task.id);
    } else {
        Run(task, task.waiting);
    }
}

void RoutineScheduler::Run(RoutineTask& task, std::coroutine_handle<> at) {
    task.running = true;
    at.resume();
    task.running = false;
    Routine::Handle root = task.routine.handle_;
    if (root.done() && root.promise().exception)
        ReportFailure(task, root.promise().exception, "");
    if (root.done() || task.stopping)
        Drop(task.id);
}

void RoutineScheduler::Drop(uint64_t id) {
    auto it = tasks_.find(id);
    if (it == tasks_.end())
        return;
    std::unique_ptr<RoutineTask> task = std::move(it->second);
    tasks_.erase(it);
    frameWaits_.erase(task->waitOrder);
    // Destroying the frames runs the routine's destructors, which may start or stop routines.
    task.reset();
}

void RoutineScheduler::StopWhere(const std::function<bool(const RoutineTask&)>& match) {
    std::vector<uint64_t> ids;
    for (const auto& [id, task] : tasks_) {
        if (match(*task))
            ids.push_back(id);
    }
    for (uint64_t id : ids)
        Stop({id});
}

RoutineTask* RoutineScheduler::Find(uint64_t id) const {
    auto it = tasks_.find(id);
    return it == tasks_.end() ? nullptr : it->second.get();
}

}  // namespace lumi
