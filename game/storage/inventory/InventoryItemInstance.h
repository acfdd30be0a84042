#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/storage/save/EffectSaveData.h"

class ItemControllerBase;
class ItemData;

// One item kept in the off-board inventory: the id of its definition and a snapshot of every
// effect it carried when it left the board, so that it comes back with them.
class InventoryItemInstance {
public:
    std::string itemId;
    std::vector<EffectSaveData> effects;  // in the item's effect-list order
    std::string instanceId;               // a GUID made with the instance; a restore sets the saved one

    InventoryItemInstance(std::string itemId, std::vector<EffectSaveData> effects);

    // A snapshot of a board item and its effects; none without an item or a definition.
    static std::optional<InventoryItemInstance> FromItemController(const ItemControllerBase* itemController);

    // The definition of itemId, or none.
    ItemData* GetItemData() const;
};
