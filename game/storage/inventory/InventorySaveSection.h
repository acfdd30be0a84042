#pragma once

#include "game/board/GameSignals.h"
#include "game/storage/inventory/InventorySaveData.h"
#include "game/storage/save/SaveSections.h"

// The inventory's section of the save file, "inventoryData": the stored items, each with the
// effect snapshots taken when it was stored, and the capacity. Stored items keep their snapshots
// as saved: their time only runs on the board. A record listing more items than its capacity
// keeps the first ones; the rest are refused as full.
struct InventorySaveSection {
    using Record = InventorySaveData;
    static constexpr const char* kKey = "inventoryData";
    static constexpr RestoreOrder kRestoreOrder = RestoreOrder::InFileOrder;
    using ChangeSignals =
        SignalList<GameSignals::InventorySystemChangedSignal, GameSignals::InventoryChangedSignal>;

    static InventorySaveData Capture();
    static void Restore(const InventorySaveData& saved, SectionRestore& restore);
};
