#pragma once

#include <vector>

class ItemData;

// Items of the first board placed together: the higher the unlock level, the further from the
// empty cell they start. Empty entries are skipped.
struct UnlockLevelItemGroup {
    int unlockLevel = 0;  // raised to at least 1 when the settings are checked
    std::vector<ItemData*> items;
    bool applyDustEffect = true;  // dust on every item; from the cover level on also a dust cover
};
