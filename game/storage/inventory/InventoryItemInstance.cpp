/*
 * Builds stored items, either from an id and effects or as a snapshot of a board item. Only the id
 * of the definition is kept, and GetItemData looks it up in ItemDatabase on each call.
 */
#include "game/storage/inventory/InventoryItemInstance.h"

#include <utility>

#include "engine/data/Guid.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/storage/save/EffectStateRecords.h"

// Each construction makes a new GUID, so two stored items of the same definition can still be told
// apart.
InventoryItemInstance::InventoryItemInstance(std::string id, std::vector<EffectSaveData> itemEffects)
    : itemId(std::move(id)), effects(std::move(itemEffects)), instanceId(lumi::Guid::New()) {}

std::optional<InventoryItemInstance> InventoryItemInstance::FromItemController(
    const ItemControllerBase* itemController) {
    if (!itemController || !itemController->GetItemData())
        return std::nullopt;
    // The snapshots are the ones the save file writes for a board item.
    return InventoryItemInstance(itemController->GetItemData()->itemId,
                                 EffectStateRecords::SaveItemEffects(*itemController));
}

ItemData* InventoryItemInstance::GetItemData() const {
    return ItemDatabase::GetItem(itemId);
}
