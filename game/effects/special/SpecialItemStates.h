#pragma once

#include <cstdint>
#include <string>

#include "engine/data/Json.h"
#include "game/storage/save/EffectStateData.h"

// The saved states of the special items that carry more than the shared records hold.

// The transmuter's record with the moment its work began (Unix seconds, UTC; 0 when idle, and in
// files written before it was kept), so a transmutation goes on where it was after a save.
struct TransmuterSaveState : TransmuterCooldownEffectData {
    int64_t transmutationStartTimestamp = 0;

    bool operator==(const TransmuterSaveState&) const = default;
};
LUMI_JSON_RECORD(TransmuterSaveState, cooldownDuration, isTransmuting, hasOutputReady, inputItemId, outputItemId,
                 transmuterId, saveTimestamp, transmutationStartTimestamp)

// What a garbage bin holds: the thrown-in item and when it went in.
struct GarbageEffectData {
    bool hasStoredItem = false;
    std::string storedItemId;
    int64_t storageStartTimestamp = 0;

    bool operator==(const GarbageEffectData&) const = default;
};
LUMI_JSON_RECORD(GarbageEffectData, hasStoredItem, storedItemId, storageStartTimestamp)
