#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/signal/Signal.h"

// The lock was taken (true) or released (false): what cannot be used while an order completes
// follows it.
struct OrderCompletionLockChangedSignal : lumi::Signal<bool> {};

// Lets one order complete at a time: a completion takes it when it starts and only that
// completion releases it, when it ends or fails. Work that must not cut into a running completion
// (committing a new level, which draws the orders afresh) waits for it to be free.
class OrderCompletionLock {
public:
    static bool IsAnyOrderCompleting() { return _isAnyOrderCompleting; }
    // Taking or releasing it is announced; releasing then runs the work that waited for it, in
    // the order it was asked for.
    static void SetCompleting(bool value) {
        const bool changed = value != _isAnyOrderCompleting;
        _isAnyOrderCompleting = value;
        if (changed)
            lumi::Signals::Get<OrderCompletionLockChangedSignal>().Dispatch(value);
        while (!_isAnyOrderCompleting && !waiting_.empty()) {
            std::function<void()> next = std::move(waiting_.front());
            waiting_.erase(waiting_.begin());
            next();
        }
    }
    // Runs the work now when no order completes, else once the lock is released.
    static void WhenFree(std::function<void()> work) {
        if (!work)
            return;
        if (_isAnyOrderCompleting) {
            waiting_.push_back(std::move(work));
            return;
        }
        work();
    }

    static void ResetForTests() {
        _isAnyOrderCompleting = false;
        waiting_.clear();
    }

private:
    static inline bool _isAnyOrderCompleting = false;
    static inline std::vector<std::function<void()>> waiting_;
};
