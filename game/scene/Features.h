#pragma once

// The game's features, listed once, in Features.cpp. Each feature lives in its own folder and
// registers there what it brings (its scene services, window templates, save section, effect
// state rows, data-asset kinds, script steps) with a Register of its own; the list only calls
// them, in order. That order is the order of the services in the scene and of the sections in
// the save file.
class Features {
public:
    // Runs every feature's Register once, in list order; later calls (and calls made while the
    // list runs) do nothing. Each registry calls it before it is first used, so no caller has to
    // remember to, and whatever else is added (a test's own section) comes after the game's.
    static void EnsureRegistered();
};
