#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "game/storage/save/EffectSaveData.h"

// One board cell of the save file.
struct BoardSlotSaveData {
    int x = 0;           // column, 0 at the left
    int y = 0;           // row, 0 at the top
    std::string itemId;  // empty for an empty cell
    bool hasItem = false;
    std::vector<EffectSaveData> effects;  // the item's effects in its effect-list order

    BoardSlotSaveData() = default;
    BoardSlotSaveData(int column, int row, std::string id, std::vector<EffectSaveData> itemEffects = {})
        : x(column),
          y(row),
          itemId(std::move(id)),
          hasItem(!itemId.empty()),
          effects(std::move(itemEffects)) {}

    bool operator==(const BoardSlotSaveData&) const = default;
};
LUMI_JSON_RECORD(BoardSlotSaveData, x, y, itemId, hasItem, effects)

// The board: one slot per cell, columns outer and rows inner ((0,0), (0,1) ... (1,0) ...).
struct BoardSaveData {
    std::vector<BoardSlotSaveData> slots;
    int width = 0;
    int height = 0;
    int itemCount = 0;  // cells written with an item

    bool operator==(const BoardSaveData&) const = default;
};
LUMI_JSON_RECORD(BoardSaveData, slots, width, height, itemCount)
