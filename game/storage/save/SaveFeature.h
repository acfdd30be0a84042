#pragma once

// The save file: the save system's scene object (the sections belong to their features).
struct SaveFeature {
    static void Register();
};
