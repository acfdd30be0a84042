#pragma once

#include <cstdint>
#include <unordered_set>

namespace lumi {
class ShownScene;
}  // namespace lumi

// Tells whether the game changes under the player bot: a state of the screen never seen before
// is progress; coming back to a state seen before (a window opened and closed again) is not.
// The state is what is shown (the windows, each object's path, picture and text) without what
// changes by itself: where animations have things, countdowns, the energy that refills.
class ProgressWatch {
public:
    // Looks at the screen; true when it shows a new state.
    bool Observe(const lumi::ShownScene& scene, double now);
    // Nothing is expected to change while the bot waits for the game's own timers.
    void Hold(double now) { lastProgress_ = now; }
    double StillFor(double now) const { return now - lastProgress_; }

    static uint64_t StateOf(const lumi::ShownScene& scene);

private:
    std::unordered_set<uint64_t> seen_;
    double lastProgress_ = 0;
};
