#pragma once

// The customers who place orders.
class CustomerDatabase {
public:
    static void Initialize() { _isInitialized = true; }
    static bool IsInitialized() { return _isInitialized; }

    static void ResetForTests() { _isInitialized = false; }

private:
    static inline bool _isInitialized = false;
};
