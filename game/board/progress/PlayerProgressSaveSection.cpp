/*
 * Moves the player's progress between the live store and its save record. Capturing reads the
 * store's getters, while restoring brings the record within range, works out the seconds of energy
 * to credit and hands both to PlayerProgress::LoadSaveData. Completed orders are not copied into
 * the restored data, so loading leaves the store's map of them empty.
 */
#include "game/board/progress/PlayerProgressSaveSection.h"

#include <algorithm>

#include "engine/clock/Clock.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/progress/PlayerProgressData.h"
#include "game/storage/save/GameSaveData.h"

PlayerProgressSaveData PlayerProgressSaveSection::Capture() {
    PlayerProgressSaveData progress;
    progress.coins = PlayerProgress::Coins();
    progress.gems = PlayerProgress::Gems();
    progress.xp = PlayerProgress::XP();
    // This is the stored level. A pending level-up is kept only through the XP above, which
    // already exceeds the next threshold.
    progress.level = PlayerProgress::Level();
    progress.energy = PlayerProgress::Energy();
    progress.maxEnergy = PlayerProgress::MaxEnergy();
    progress.lastSaveTime = lumi::Clock::UtcUnixSeconds();
    progress.lastEnergyUpdateTime = PlayerProgress::GetLastEnergyUpdateTime();
    return progress;
}

void PlayerProgressSaveSection::Restore(const PlayerProgressSaveData& record, SectionRestore& restore) {
    // Comes before any arithmetic, because the timestamp is subtracted from the current time
    // below.
    const PlayerProgressSaveData saved = WithinRanges(record);
    PlayerProgressData progress;
    progress.coins = saved.coins;
    progress.gems = saved.gems;
    progress.xp = saved.xp;
    progress.level = saved.level;
    progress.energy = saved.energy;
    progress.maxEnergy = saved.maxEnergy;
    // Energy counts from its own timestamp when the file has one.
    const int64_t energySeconds = saved.lastEnergyUpdateTime <= 0
                                      ? restore.TimePassed()
                                      : lumi::Clock::UtcUnixSeconds() - saved.lastEnergyUpdateTime;
    // Seconds below 1, including negative ones after the clock was set back, credit no energy.
    PlayerProgress::LoadSaveData(&progress, static_cast<double>(energySeconds), saved.lastEnergyUpdateTime);
}

PlayerProgressSaveData PlayerProgressSaveSection::WithinRanges(PlayerProgressSaveData saved) {
    saved.coins = std::max(saved.coins, 0);
    saved.gems = std::max(saved.gems, 0);
    saved.xp = std::max(saved.xp, 0);
    // Level 0 or less becomes 1, and the upper bound keeps the level within the XP table.
    saved.level = std::clamp(saved.level, 1, PlayerProgress::MaxLevel());
    saved.energy = std::clamp(saved.energy, 0, PlayerProgress::HARD_CAP_ENERGY);
    saved.maxEnergy = std::clamp(saved.maxEnergy, 0, PlayerProgress::HARD_CAP_ENERGY);
    saved.lastSaveTime = std::clamp<int64_t>(saved.lastSaveTime, 0, GameSaveData::kLatestTime);
    saved.lastEnergyUpdateTime = std::clamp<int64_t>(saved.lastEnergyUpdateTime, 0, GameSaveData::kLatestTime);
    return saved;
}
