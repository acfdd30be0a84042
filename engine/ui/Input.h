#pragma once

#include "engine/core/Math.h"

namespace lumi {

// The raw pointer of the current scene, for code that polls it (it keeps working while the
// event system is switched off). "This frame" means in the input phase of the latest frame.
class Input {
public:
    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerPressedThisFrame();
    static bool PointerReleasedThisFrame();
};

}  // namespace lumi
