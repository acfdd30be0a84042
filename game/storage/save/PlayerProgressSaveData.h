#pragma once

#include <cstdint>

#include "engine/data/Json.h"
#include "game/board/progress/PlayerProgressData.h"

// The player's balances in the save file. Completed orders live in the order files, not here.
// A balance missing from a file keeps a new player's value.
struct PlayerProgressSaveData {
    int coins = NewPlayer().coins;
    int gems = NewPlayer().gems;
    int xp = NewPlayer().xp;
    int level = NewPlayer().level;
    int energy = NewPlayer().energy;
    int maxEnergy = NewPlayer().maxEnergy;
    int64_t lastSaveTime = 0;          // Unix seconds (UTC) of the capture; the offline time counts from it
    int64_t lastEnergyUpdateTime = 0;  // the energy timestamp, Unix seconds (UTC); 0 or less: unknown

    bool operator==(const PlayerProgressSaveData&) const = default;

private:
    static const PlayerProgressData& NewPlayer() {
        static const PlayerProgressData newPlayer;
        return newPlayer;
    }
};
LUMI_JSON_RECORD(PlayerProgressSaveData, coins, gems, xp, level, energy, maxEnergy, lastSaveTime,
                 lastEnergyUpdateTime)
