#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "game/storage/save/EffectSaveData.h"

// One stored item with the snapshots of the effects it carried when it was stored.
struct InventoryItemInstanceSaveData {
    std::string itemId;
    std::string instanceId;  // GUID, 36 characters
    std::vector<EffectSaveData> effects;

    InventoryItemInstanceSaveData() = default;
    InventoryItemInstanceSaveData(std::string id, std::string instance,
                                  std::vector<EffectSaveData> itemEffects)
        : itemId(std::move(id)), instanceId(std::move(instance)), effects(std::move(itemEffects)) {}

    bool operator==(const InventoryItemInstanceSaveData&) const = default;
};
LUMI_JSON_RECORD(InventoryItemInstanceSaveData, itemId, instanceId, effects)

struct InventorySaveData {
    static constexpr int kDefaultCapacity = 10;
    // The most places a saved inventory may claim: ten times what the game gives.
    static constexpr int kMaxCapacity = 10 * kDefaultCapacity;

    std::vector<InventoryItemInstanceSaveData> itemInstances;  // in inventory order
    int capacity = kDefaultCapacity;

    void HoldWithinRanges() { lumi::ReadLimits::Hold(capacity, 0, kMaxCapacity); }

    bool operator==(const InventorySaveData&) const = default;
};
LUMI_JSON_RECORD(InventorySaveData, itemInstances, capacity)
