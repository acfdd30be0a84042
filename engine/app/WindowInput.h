#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Viewport.h"

struct SDL_Window;
union SDL_Event;

namespace lumi {

class PauseState;
class Scene;

// Turns a window's events into the game's: the left mouse button and the first finger on the
// screen become the event system's pointer (in screen points, y up); minimising, focus and
// closing go to the pause state and the quit flag. Touches do not also arrive as mouse clicks.
// It also notes when the window's pixels were lost (uncovered, resized), for the next drawing.
class WindowInput {
public:
    explicit WindowInput(SDL_Window* window);

    // Handles every waiting event; false once the window is being closed.
    bool Pump(Scene& scene, PauseState& pause, const Viewport& view);
    // True once after the window was uncovered or resized.
    bool TakeExposed();
    // Sleeps until an event comes or the time is up.
    static void WaitForEvent(int milliseconds);

private:
    void HandlePointer(const SDL_Event& event, Scene& scene, const Viewport& view);
    void HandleWindow(const SDL_Event& event, Scene& scene, PauseState& pause);
    // A mouse position in window points, in screen points.
    Vec2 FromWindow(float x, float y, const Viewport& view) const;

    SDL_Window* window_;
    std::optional<int64_t> finger_;  // the finger that drives the pointer
    bool exposed_ = false;
};

}  // namespace lumi
