#pragma once

#include <string>
#include <vector>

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
    using ChangeSignals =
        SignalList<GameSignals::ItemCreatedSignal, GameSignals::ItemMergedSignal, GameSignals::ItemMovedSignal>;

    static constexpr int kMaxWaitFrames = 300;

    // A saved item the board cannot take, and why.
    struct DroppedItem {
        BoardSlotSaveData slot;
        std::string reason;  // "unknown item", "outside the board", "its cell is taken"
    };
    // Which of the saved items the board takes: known items, inside the saved board, one to a
    // cell (the first in file order keeps it). Restore places exactly these.
    struct Placement {
        int placed = 0;
        std::vector<DroppedItem> dropped;
    };
    static Placement Place(const BoardSaveData& saved);

    // Whether the board view has built its grid: until then there is no board to capture.
    static bool IsReady();
    // Empty (no cells) while there is no initialised board view.
    static BoardSaveData Capture();
    static void Restore(const BoardSaveData& saved, SectionRestore& restore);
};
