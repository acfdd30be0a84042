#pragma once

// The board: the board manager's scene object, its section of the save file and its script steps.
struct BoardFeature {
    static void Register();
};
