#pragma once

// The time service: its scene object.
struct TimeFeature {
    static void Register();
};
