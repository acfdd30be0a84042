#pragma once

#include <cstdint>

namespace lumi {

// Frame time, advanced by the scene at the start of every frame.
class Time {
public:
    // Game time in seconds since the scene's first frame.
    static double GameTime() { return now_; }
    static float DeltaTime() { return delta_; }
    static int64_t FrameCount() { return frames_; }

private:
    friend class Scene;
    static inline double now_ = 0;
    static inline float delta_ = 0;
    static inline int64_t frames_ = 0;
};

}  // namespace lumi
