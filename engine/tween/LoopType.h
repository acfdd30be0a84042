#pragma once

namespace lumi {

// How a looping tween repeats. With a count of N, Restart plays N times from the start;
// Yoyo plays N round trips (there and back), each way lasting the tween's duration.
enum class LoopType { Restart, Yoyo };

}  // namespace lumi
