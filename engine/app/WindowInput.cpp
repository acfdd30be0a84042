/*
 * Drains the SDL event queue and passes each event on to the pause state, the pointer or the quit
 * result. Pump sorts the events and leaves those it does not know to HandlePointer, which ignores
 * what is not pointer input. Two things last between calls: the finger that holds the pointer and
 * the note that the window needs drawing again, which TakeExposed clears. Mouse and touch
 * positions both pass through the viewport, so the event system sees one coordinate space.
 */
#include "engine/app/WindowInput.h"

#include <SDL2/SDL.h>

#include <utility>

#include "engine/app/PauseState.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"

namespace lumi {

WindowInput::WindowInput(SDL_Window* window) : window_(window) {
    // SDL can make mouse events out of touches and touches out of mouse events. With both turned
    // off, one press arrives once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool WindowInput::Pump(Scene& scene, PauseState& pause, const Viewport& view) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The loop goes on after a quit, so events queued behind it are still handled.
                open = false;
                break;
            case SDL_WINDOWEVENT:
                HandleWindow(event, scene, pause);
                break;
            // Going to the background on a mobile system counts as minimising, the same state the
            // desktop window events set.
            case SDL_APP_WILLENTERBACKGROUND:
                pause.SetMinimised(scene, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                pause.SetMinimised(scene, false);
                break;
            default:
                HandlePointer(event, scene, view);
                break;
        }
    }
    return open;
}

bool WindowInput::TakeExposed() {
    // Reads and clears in one step, so several exposures before a call are answered by a single
    // true.
    return std::exchange(exposed_, false);
}

void WindowInput::WaitForEvent(int milliseconds) {
    // With a null event SDL leaves the event in the queue, where the next Pump finds it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void WindowInput::HandlePointer(const SDL_Event& event, Scene& scene, const Viewport& view) {
    EventSystem& events = scene.System<EventSystem>();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The touch check backs up the hint from the constructor: a mouse event made from a
            // touch would move the pointer a second time.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            const Vec2 point = FromWindow(event.button.x, event.button.y, view);
            event.type == SDL_MOUSEBUTTONDOWN ? events.PointerDown(point) : events.PointerUp(point);
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                return;
            events.PointerMove(FromWindow(event.motion.x, event.motion.y, view));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int64_t finger = event.tfinger.fingerId;
            // Only a press can claim the pointer. A second finger that is already down when the
            // first lifts stays ignored until it is lifted and pressed again.
            if (event.type == SDL_FINGERDOWN && !finger_)
                finger_ = finger;
            // An empty `finger_` differs from every id, so stray moves and releases also end here.
            if (finger_ != finger)
                return;
            // Finger positions are shares of the window, which the output covers exactly.
            const Vec2 point =
                view.ToScreen({event.tfinger.x * view.output.x, event.tfinger.y * view.output.y});
            if (event.type == SDL_FINGERDOWN)
                events.PointerDown(point);
            if (event.type == SDL_FINGERMOTION)
                events.PointerMove(point);
            if (event.type == SDL_FINGERUP) {
                events.PointerUp(point);
                // Frees the pointer for the next finger that presses.
                finger_.reset();
            }
            return;
        }
        default:
            return;
    }
}

void WindowInput::HandleWindow(const SDL_Event& event, Scene& scene, PauseState& pause) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            pause.SetMinimised(scene, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            pause.SetMinimised(scene, false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            pause.SetFocused(scene, false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            pause.SetFocused(scene, true);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            exposed_ = true;
            break;
        default:
            break;
    }
}

Vec2 WindowInput::FromWindow(float x, float y, const Viewport& view) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // A window without a size would lead to a division by zero below.
    if (width <= 0 || height <= 0)
        return {};
    // Scales window points to output pixels first, since the two differ on high-density screens: x
    // 100 in a 400 wide window with an 800 wide output becomes 200.
    return view.ToScreen({x * view.output.x / width, y * view.output.y / height});
}

}  // namespace lumi
