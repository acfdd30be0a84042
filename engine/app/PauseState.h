#pragma once

namespace lumi {

class Scene;

// Whether the application is in the foreground, from the window (minimised, focused) and from
// scripts (pause, resume). Paused when minimised, unfocused or paused by a script. Each change
// reaches the scene's components: on the way out focus goes first, then the pause; on the way
// back the pause lifts first, then focus returns.
class PauseState {
public:
    void SetMinimised(Scene& scene, bool minimised);
    void SetFocused(Scene& scene, bool focused);
    void SetScriptPaused(Scene& scene, bool paused);

    bool Paused() const { return minimised_ || !focused_ || scriptPaused_; }
    bool Focused() const { return focused_ && !scriptPaused_; }

private:
    template <class Change>
    void Apply(Scene& scene, Change change);

    bool minimised_ = false;
    bool focused_ = true;
    bool scriptPaused_ = false;
};

}  // namespace lumi
