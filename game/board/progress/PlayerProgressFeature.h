#pragma once

// The player's progress: its section of the save file.
struct PlayerProgressFeature {
    static void Register();
};
