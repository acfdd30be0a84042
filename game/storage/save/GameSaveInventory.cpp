// The off-board inventory in the save file: its stored items, each with the effect snapshots
// taken when it was stored, and its capacity.
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/storage/inventory/InventoryItemInstance.h"
#include "game/storage/inventory/InventorySystem.h"
#include "game/storage/save/GameSaveSystem.h"

InventorySaveData GameSaveSystem::SaveInventoryData() const {
    InventorySaveData inventory;
    inventory.capacity = InventorySystem::Capacity();
    try {
        for (const InventoryItemInstance& item : InventorySystem::ItemInstances()) {
            if (!item.itemId.empty())
                inventory.itemInstances.emplace_back(item.itemId, item.instanceId, item.effects);
        }
    } catch (const std::exception& e) {
        lumi::Log::Error(std::string("Error saving inventory data: ") + e.what());
    }
    return inventory;
}

// Stored items keep their effect snapshots as saved: their time only runs on the board. A record
// listing more items than its capacity keeps the first ones; the rest are refused as full.
void GameSaveSystem::LoadInventoryData(const InventorySaveData& inventoryData) {
    try {
        InventorySystem::SetCapacity(inventoryData.capacity);
        InventorySystem::Clear();
        for (const InventoryItemInstanceSaveData& saved : inventoryData.itemInstances) {
            if (saved.itemId.empty())
                continue;
            InventoryItemInstance item(saved.itemId, saved.effects);
            item.instanceId = saved.instanceId;
            InventorySystem::AddItemInstance(std::move(item));
        }
    } catch (const std::exception& e) {
        lumi::Log::Error(std::string("Error loading inventory data: ") + e.what());
    }
}
