#pragma once

#include "game/board/GameSignals.h"
#include "game/storage/save/BoardSaveData.h"
#include "game/storage/save/SaveSections.h"

// The board's section of the save file, "boardData": every cell, columns outer, with its item and
// the item's effects. It is put back last, once the board view has built its grid (it waits up
// to kMaxWaitFrames frames; until then saves keep the saved board): every saved item is spawned in
// its cell and its effects are rebuilt from their configs, aged by the time away.
struct BoardSaveSection {
    using Record = BoardSaveData;
    static constexpr const char* kKey = "boardData";
    static constexpr RestoreOrder kRestoreOrder = RestoreOrder::Last;
    using ChangeSignals = SignalList<GameSignals::ItemCreatedSignal, GameSignals::ItemMergedSignal>;

    static constexpr int kMaxWaitFrames = 300;

    // Empty (no cells) while there is no initialised board view.
    static BoardSaveData Capture();
    static void Restore(const BoardSaveData& saved, SectionRestore& restore);
};
