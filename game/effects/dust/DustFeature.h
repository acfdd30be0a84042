#pragma once

// Dust and dust covers: their configs' kinds and the dust's state row in the save file (a cover
// has no state).
struct DustFeature {
    static void Register();
};
