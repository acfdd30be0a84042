#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/routine/Routine.h"

namespace lumi {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, Until, EndOfFrame };
    Kind kind = Kind::NextFrame;
    double deadline = 0;                               // Seconds: game time
    const std::function<bool()>* condition = nullptr;  // Until: lives in the waiting routine's frame
};

// Runs the routines of one scene (Scene::System<RoutineScheduler>()). Routines waiting on a
// frame, on time or on a condition resume in FramePhase::Routines, in the order they began
// waiting, and never in the frame they began waiting in; end-of-frame waits resume in
// FramePhase::EndOfFrame. A routine stops, with its coroutine frame destroyed at once, when it is
// stopped by handle or when its owner is destroyed or no longer active in the hierarchy. A stop
// asked for while the routine is running takes effect when it next waits or ends. The scene
// reports no change for a disabled component, so its routines find out that its object went
// inactive in the scheduler's next pass, before any of their waits is checked.
class RoutineScheduler : public FrameSystem {
public:
    explicit RoutineScheduler(Scene& scene);
    ~RoutineScheduler() override;

    // Runs the routine at once up to its first wait. On an owner that is not active in the
    // hierarchy it logs a warning, does nothing and returns an empty handle.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;

    void OnPhase(FramePhase phase) override;
    void OnObjectDestroyed(Object& object) override;
    void OnComponentStopped(Component& component) override;

private:
    friend class Routine;
    friend struct NextFrame;
    friend class WaitForSeconds;
    friend class WaitUntil;
    friend struct EndOfFrame;

    // The steps of the protocol between routines, their waits and the scheduler.
    static void Park(Routine::Handle waiting, RoutineWait wait);
    static std::coroutine_handle<> Enter(Routine::Handle parent, Routine::Handle child);
    static std::coroutine_handle<> Leave(Routine::Handle finished);

    void Enqueue(RoutineTask& task, std::coroutine_handle<> waiting, RoutineWait wait);
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();
    // Whether the routine leaves its wait now, to resume or to stop.
    bool ReadyToLeave(RoutineTask& task);
    bool ConditionHolds(RoutineTask& task);
    void Resume(RoutineTask& task);
    void Run(RoutineTask& task, std::coroutine_handle<> at);
    void Drop(uint64_t id);
    void StopWhere(const std::function<bool(const RoutineTask&)>& match);
    RoutineTask* Find(uint64_t id) const;

    std::map<uint64_t, std::unique_ptr<RoutineTask>> tasks_;  // by id, that is in start order
    std::map<uint64_t, uint64_t> frameWaits_;                 // wait order -> task id
    std::vector<uint64_t> endOfFrameWaits_;                   // task ids in wait order
    uint64_t nextId_ = 1;
    uint64_t nextWaitOrder_ = 1;
};

}  // namespace lumi
