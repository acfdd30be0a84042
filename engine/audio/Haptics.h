#pragma once

#include <functional>

namespace lumi {

// Haptic pulses. Desktops have nothing to pulse, so a pulse does nothing unless a handler has
// been routed in (a phone port's vibrator, or a test counting pulses).
class Haptics {
public:
    static void LightImpact();
    // An empty handler routes pulses back to nothing.
    static void SetLightImpactHandler(std::function<void()> handler);
};

}  // namespace lumi
