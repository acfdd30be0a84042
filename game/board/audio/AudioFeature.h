#pragma once

// The game's sound: the audio manager's scene object.
struct AudioFeature {
    static void Register();
};
