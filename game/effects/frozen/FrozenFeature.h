#pragma once

// Frozen items: the ice's config kind and its state row in the save file.
struct FrozenFeature {
    static void Register();
};
