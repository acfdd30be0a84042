#pragma once

#include "game/storage/prizes/PrizeQueueSaveData.h"
#include "game/storage/prizes/PrizeQueueSignals.h"
#include "game/storage/save/SaveSections.h"

// The prize stack's section of the save file, "prizeQueueData": each pending prize by item id,
// top first. Without a prize stack in the scene nothing is written or put back; a prize whose
// item is unknown is dropped.
struct PrizeQueueSaveSection {
    using Record = PrizeQueueSaveData;
    static constexpr const char* kKey = "prizeQueueData";
    static constexpr RestoreOrder kRestoreOrder = RestoreOrder::InFileOrder;
    using ChangeSignals = SignalList<PrizeQueueChangedSignal>;

    static PrizeQueueSaveData Capture();
    static void Restore(const PrizeQueueSaveData& saved, SectionRestore& restore);
};
