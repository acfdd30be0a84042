#pragma once

// The generators' effects (the rest after a number of items, the limited uses): their configs'
// data-asset kinds and their state rows in the save file.
struct GeneratorEffectsFeature {
    static void Register();
};
