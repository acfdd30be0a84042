#pragma once

#include "engine/core/Time.h"

namespace lumi {

// Game-time deadlines of routines and delayed calls. Deltas and delays are floats, so a deadline
// within a few microseconds of a frame's game time counts as reached on that frame: a 0.3 s
// wait stepped by 0.1 s ends on the third frame, as it reads.
inline constexpr double kDeadlineTolerance = 1e-5;

inline double DeadlineAfter(float seconds) {
    return Time::GameTime() + seconds;
}

inline bool DeadlineReached(double deadline) {
    return Time::GameTime() + kDeadlineTolerance >= deadline;
}

}  // namespace lumi
