#include "game/board/progress/PlayerProgressSaveSection.h"

#include "engine/clock/Clock.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/progress/PlayerProgressData.h"

PlayerProgressSaveData PlayerProgressSaveSection::Capture() {
    PlayerProgressSaveData progress;
    progress.coins = PlayerProgress::Coins();
    progress.gems = PlayerProgress::Gems();
    progress.xp = PlayerProgress::XP();
    progress.level = PlayerProgress::Level();
    progress.energy = PlayerProgress::Energy();
    progress.maxEnergy = PlayerProgress::MaxEnergy();
    progress.lastSaveTime = lumi::Clock::UtcUnixSeconds();
    progress.lastEnergyUpdateTime = PlayerProgress::GetLastEnergyUpdateTime();
    return progress;
}

void PlayerProgressSaveSection::Restore(const PlayerProgressSaveData& saved, SectionRestore& restore) {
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
    PlayerProgress::LoadSaveData(&progress, static_cast<double>(energySeconds), saved.lastEnergyUpdateTime);
}
