#pragma once

#include <functional>
#include <utility>
#include <vector>

// Lets one order complete at a time: a completion takes it when it starts and only that
// completion releases it, when it ends or fails. Work that must not cut into a running completion
// (committing a new level, which draws the orders afresh) waits for it to be free.
class OrderCompletionLock {
public:
    static bool IsAnyOrderCompleting() { return _isAnyOrderCompleting; }
    // Releasing runs the work that waited for it, in the order it was asked for.
    static void SetCompleting(bool value) {
        _isAnyOrderCompleting = value;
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
