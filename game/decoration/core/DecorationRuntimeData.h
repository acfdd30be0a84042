#pragma once

#include <string>

#include "game/decoration/core/DecorationDefinition.h"

// A decoration as a room sees it at the moment the record is built: unlocked (its room is
// unlocked and the player's level has reached it) and bought or not. Built afresh on every
// query; holding one does not follow later changes.
struct DecorationRuntimeData {
    const DecorationDefinition* Definition = nullptr;
    bool IsUnlocked = false;
    bool IsPurchased = false;

    const std::string& Id() const { return Definition->decorationId; }
    const std::string& Name() const { return Definition->displayName; }
    int GoldCost() const { return Definition->goldCost; }
    int UnlockLevel() const { return Definition->unlockLevel; }
    const std::string& Icon() const { return Definition->icon; }
};
