#pragma once

#include <cstdint>
#include <string>

#include "engine/clock/LocalDateTime.h"
#include "engine/data/Json.h"
#include "game/storage/inventory/InventorySaveData.h"
#include "game/storage/prizes/PrizeQueueSaveData.h"
#include "game/storage/save/BoardSaveData.h"
#include "game/storage/save/PlayerProgressSaveData.h"

// The whole save file: the board with its items' effects, the inventory, the prize stack and the
// player's progress.
struct GameSaveData {
    static constexpr const char* kSaveVersion = "1.0";

    BoardSaveData boardData;
    InventorySaveData inventoryData;
    PrizeQueueSaveData prizeQueueData;
    PlayerProgressSaveData playerProgressData;
    std::string saveVersion = kSaveVersion;  // written, not compared on load
    // The local clock when the record was made, in LocalDateTime's 64-bit form (bit 63 marks a
    // local time, the low bits hold UTC ticks), so it is negative. Only diagnostics read it.
    int64_t saveTimestamp = 0;

    // A new record stamped with the local clock now.
    static GameSaveData Create();

    // saveTimestamp as a local time in the current time zone.
    lumi::LocalDateTime SaveTime() const { return lumi::LocalDateTime::FromBinary(saveTimestamp); }

    bool operator==(const GameSaveData&) const = default;
};
LUMI_JSON_RECORD(GameSaveData, boardData, inventoryData, prizeQueueData, playerProgressData, saveVersion,
                 saveTimestamp)
