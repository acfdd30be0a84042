#pragma once

#include <cstdint>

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
    // The record with its numbers in the ranges the game works with, so that none reaches
    // arithmetic that overflows: balances and XP not negative, a level from 1 to the highest the
    // XP table reaches, energy and its maximum from 0 to the hard cap, times from 0 to
    // GameSaveData::kLatestTime.
    static PlayerProgressSaveData WithinRanges(PlayerProgressSaveData saved);
};
