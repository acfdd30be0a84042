#pragma once

// The board: its section of the save file.
struct BoardFeature {
    static void Register();
};
