#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "engine/core/FrameSystem.h"

namespace lumi {

// Functions run once after a delay of game time, in FramePhase::DelayedCalls: the earliest
// deadline first, equal deadlines in the order they were made. A call made while calls run
// waits for the next frame whatever its delay. A call tied to an object is dropped, without
// running, when the object is destroyed. Ids are positive; -1 means none.
//   DelayedCalls::After(0.5f, [this] { ShowHint(); }, &GetObject());
class DelayedCalls : public FrameSystem {
public:
    explicit DelayedCalls(Scene& scene);

    // On the current scene's DelayedCalls.
    static int After(float seconds, std::function<void()> fn, Object* tiedTo = nullptr);
    static void Cancel(int id);
    static void CancelAll(Object* tiedTo);

    // -1 (nothing made) for an empty function or an object already destroyed.
    int Add(float seconds, std::function<void()> fn, Object* tiedTo = nullptr);
    void Remove(int id);
    void RemoveTiedTo(const Object* tiedTo);
    bool IsPending(int id) const;

    void OnPhase(FramePhase phase) override;
    void OnObjectDestroyed(Object& object) override;

private:
    struct Call {
        std::function<void()> fn;
        const Object* tiedTo;
    };
    using Key = std::pair<double, int>;  // deadline, then id: FIFO on equal deadlines

    void RunDue();

    std::map<Key, Call> calls_;
    int nextId_ = 1;
};

}  // namespace lumi
