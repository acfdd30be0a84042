/*
 * Copies the inventory between InventorySystem and its save record. Capture reads the capacity and
 * items out; Restore replaces the current contents through the system's own calls, so its limits
 * and signals apply. Items without an id are skipped both ways.
 */
#include "game/storage/inventory/InventorySaveSection.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/storage/inventory/InventoryItemInstance.h"
#include "game/storage/inventory/InventorySystem.h"

InventorySaveData InventorySaveSection::Capture() {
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

void InventorySaveSection::Restore(const InventorySaveData& saved, SectionRestore&) {
    try {
        // Capacity comes first because adding checks it, and Clear comes next so old items take no
        // places. With capacity 3 and five saved items, the first three stay.
        InventorySystem::SetCapacity(saved.capacity);
        InventorySystem::Clear();
        for (const InventoryItemInstanceSaveData& stored : saved.itemInstances) {
            if (stored.itemId.empty())
                continue;
            InventoryItemInstance item(stored.itemId, stored.effects);
            // Replaces the GUID the constructor has just made, so the item keeps its identity
            // across saves.
            item.instanceId = stored.instanceId;
            InventorySystem::AddItemInstance(std::move(item));
        }
    } catch (const std::exception& e) {
        lumi::Log::Error(std::string("Error loading inventory data: ") + e.what());
    }
}
