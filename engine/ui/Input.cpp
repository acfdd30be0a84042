/*
 * Answers pointer polls by asking the current event system anew on each call.
 */
#include "engine/ui/Input.h"

#include "engine/ui/EventSystem.h"

namespace lumi {
namespace {

PointerState Current() {
    EventSystem* events = EventSystem::Current();
    // With no event system, callers get a default PointerState rather than a null pointer.
    return events ? events->Pointer() : PointerState{};
}

}  // namespace

Vec2 Input::PointerPosition() {
    return Current().position;
}

bool Input::PointerHeld() {
    return Current().held;
}

bool Input::PointerPressedThisFrame() {
    return Current().pressedThisFrame;
}

bool Input::PointerReleasedThisFrame() {
    return Current().releasedThisFrame;
}

}  // namespace lumi
