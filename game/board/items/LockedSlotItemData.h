#pragma once

#include <string>

#include "game/board/items/ItemData.h"

// A placeholder that locks its cell up to a player level. Nothing merges into it and it
// cannot be sold, whatever its asset says.
class LockedSlotItemData : public ItemData {
public:
    int requiredPlayerLevel = 1;
    std::string unlockMessage = "Unlocks at level {0}";  // log line of a tap, {0} the level
    std::string lockIcon;

    void Read(AssetReader& reader) override;
    void OnLoaded() override;
};
