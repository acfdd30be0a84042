#pragma once

#include <string>

#include "engine/signal/Signal.h"
#include "game/board/grid/GridPos.h"

// An item was spawned into a cell (cell, item id).
struct ItemPlacedSignal : lumi::Signal<GridPos, std::string> {};
// A merge finished (result item id).
struct MergeCompletedSignal : lumi::Signal<std::string> {};
// A generator, or any spawn from an origin cell, produced an item (spawned item id).
struct GeneratorUsedSignal : lumi::Signal<std::string> {};
// A currency item was collected from the board (item id).
struct ItemCollectedSignal : lumi::Signal<std::string> {};
// The saved board is back: every item it held is on its cell with its effects. What acts on the
// whole board after time away (the home's missed freezes) waits for it.
struct SavedBoardPlacedSignal : lumi::Signal<> {};
