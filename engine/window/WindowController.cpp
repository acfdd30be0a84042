/*
 * Links a window to its frame: the frame hands over an id and a close handler, and close requests
 * go back through that handler. Until JoinFrame is called, the id is empty and requests end in a
 * warning.
 */
#include "engine/window/WindowController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace lumi {

bool WindowController::IsVisible() const {
    return GetObject().ActiveSelf();
}

void WindowController::CloseRequest(WindowController* window) {
    if (!window) {
        Log::Warning("Close request without a window, from \"" + GetObject().Name() + "\"");
        return;
    }
    if (!closeHandler_) {
        Log::Warning("Close request of \"" + window->GetObject().Name() + "\": no window frame holds it");
        return;
    }
    // The handler is this controller's own, but the window passed is the one that gets closed.
    closeHandler_(*window);
}

WindowTransition* WindowController::Transition(TransitionRole role) const {
    for (WindowTransition* transition : GetObject().GetComponents<WindowTransition>()) {
        if (transition->Role() == role && transition->Enabled())
            return transition;
    }
    return nullptr;
}

void WindowController::JoinFrame(std::string windowId, CloseHandler closeHandler) {
    windowId_ = std::move(windowId);
    closeHandler_ = std::move(closeHandler);
}

void WindowController::SetProperties(std::shared_ptr<WindowProperties> properties) {
    properties_ = std::move(properties);
    // Called after the record is stored, so an override already reads the new one from
    // Properties().
    OnPropertiesSet();
}

}  // namespace lumi
