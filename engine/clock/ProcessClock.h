#pragma once

namespace lumi {

// Real time since the process started (from the engine's static set-up, before main), on the
// monotonic clock; never fixed or moved by tests. For start-up timings in logs and benchmarks.
class ProcessClock {
public:
    static double Seconds();
    static double Milliseconds() { return Seconds() * 1000; }
};

}  // namespace lumi
