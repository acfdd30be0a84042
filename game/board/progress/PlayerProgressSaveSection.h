#pragma once

#include "game/board/GameSignals.h"
#include "game/storage/save/PlayerProgressSaveData.h"
#include "game/storage/save/SaveSections.h"

// The player's progress in the save file, "playerProgressData": the six balances, when the record
// was made (the time away counts from it) and the energy timestamp. It is put back first, so the
// sections after it see the saved balances and level; energy refills for the time since its own
// timestamp when the file has one, else for the time away.
struct PlayerProgressSaveSection {
    using Record = PlayerProgressSaveData;
    static constexpr const char* kKey = "playerProgressData";
    static constexpr RestoreOrder kRestoreOrder = RestoreOrder::First;
    using ChangeSignals = SignalList<GameSignals::CoinsChangedSignal, GameSignals::GemsChangedSignal,
                                     GameSignals::EnergyChangedSignal, GameSignals::XPChangedSignal,
                                     GameSignals::LevelChangedSignal>;

    static PlayerProgressSaveData Capture();
    static void Restore(const PlayerProgressSaveData& saved, SectionRestore& restore);
};
