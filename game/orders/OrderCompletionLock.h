#pragma once

// Lets one order complete at a time: a completion takes it when it starts and only that
// completion releases it, when it ends or fails.
class OrderCompletionLock {
public:
    static bool IsAnyOrderCompleting() { return _isAnyOrderCompleting; }
    static void SetCompleting(bool value) { _isAnyOrderCompleting = value; }

private:
    static inline bool _isAnyOrderCompleting = false;
};
