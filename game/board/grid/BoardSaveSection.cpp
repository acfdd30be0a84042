#include "game/board/grid/BoardSaveSection.h"

#include <exception>
#include <functional>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardManagerSignals.h"
#include "game/board/grid/BoardSlot.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/storage/save/EffectStateRecords.h"

using lumi::Log;

namespace {

// Why the board cannot take the slot's item, or "" when it can; `taken` holds the cells given
// to the slots before it.
std::string PlacementProblem(const BoardSaveData& board, const BoardSlotSaveData& slot,
                             std::unordered_set<GridPos>& taken) {
    if (slot.itemId.empty())
        return "no item id";
    if (!ItemDatabase::Find(slot.itemId))
        return "unknown item";
    if (slot.x < 0 || slot.x >= board.width || slot.y < 0 || slot.y >= board.height)
        return "outside the board";
    if (!taken.insert({slot.x, slot.y}).second)
        return "its cell is taken";
    return "";
}

// A slot that says it holds an item; one whose id is empty holds an item the board cannot take,
// like one of an unknown id.
bool HoldsItem(const BoardSlotSaveData& slot) {
    return slot.hasItem;
}

// Spawns every placeable saved item on its cell of the ready board and rebuilds its effects.
void LoadBoardData(const BoardSaveData& boardData, int64_t timePassed) {
    BoardManager& manager = *BoardManager::Instance();
    std::unordered_set<GridPos> taken;
    for (const BoardSlotSaveData& slot : boardData.slots) {
        if (!HoldsItem(slot) || !PlacementProblem(boardData, slot, taken).empty())
            continue;
        try {
            ItemControllerBase* view = manager.SpawnItem(ItemDatabase::Find(slot.itemId), {slot.x, slot.y});
            if (view && !slot.effects.empty())
                EffectStateRecords::LoadItemEffects(manager.effectDatabase, *view, slot.effects, timePassed);
        } catch (const std::exception& e) {
            Log::Error("Error loading item " + slot.itemId + ": " + e.what());
        }
    }
}

lumi::Routine LoadBoardDataDelayed(BoardSaveData boardData, int64_t timePassed, std::function<void()> done) {
    for (int framesWaited = 0;; ++framesWaited) {
        if (BoardSaveSection::IsReady()) {
            Log::Info("Board is ready, loading board data...");
            LoadBoardData(boardData, timePassed);
            lumi::Signals::Get<SavedBoardPlacedSignal>().Dispatch();
            done();
            BoardManager::Instance()->boardView->OnBoardDataLoadComplete();
            co_return;
        }
        if (framesWaited >= BoardSaveSection::kMaxWaitFrames) {
            // The saved board stays in the file: saves keep writing it until it is placed.
            Log::Error("Timeout waiting for board to initialize");
            co_return;
        }
        co_await lumi::NextFrame();
    }
}

}  // namespace

BoardSaveSection::Placement BoardSaveSection::Place(const BoardSaveData& saved) {
    Placement placement;
    std::unordered_set<GridPos> taken;
    for (const BoardSlotSaveData& slot : saved.slots) {
        if (!HoldsItem(slot))
            continue;
        std::string problem = PlacementProblem(saved, slot, taken);
        if (problem.empty())
            ++placement.placed;
        else
            placement.dropped.push_back({slot, std::move(problem)});
    }
    return placement;
}

bool BoardSaveSection::IsReady() {
    BoardManager* manager = BoardManager::Instance();
    return manager && manager->boardView && manager->boardView->IsInitialized();
}

BoardSaveData BoardSaveSection::Capture() {
    BoardSaveData board;
    BoardManager* manager = BoardManager::Instance();
    BoardView* view = manager ? manager->boardView.Get() : nullptr;
    if (!view || !view->IsInitialized())
        return board;
    board.width = view->Width();
    board.height = view->Height();
    board.slots.reserve(static_cast<size_t>(board.width) * board.height);
    for (int x = 0; x < board.width; ++x) {
        for (int y = 0; y < board.height; ++y) {
            BoardSlot* cell = view->GetSlot({x, y});
            ItemControllerBase* item = cell ? cell->CurrentItem() : nullptr;
            ItemData* data = item ? item->GetItemData() : nullptr;
            if (!data || data->itemId.empty()) {
                board.slots.emplace_back(x, y, "");
                continue;
            }
            board.slots.emplace_back(x, y, data->itemId, EffectStateRecords::SaveItemEffects(*item));
            ++board.itemCount;
        }
    }
    return board;
}

// With the board view built, this places the board before it returns.
void BoardSaveSection::Restore(const BoardSaveData& saved, SectionRestore& restore) {
    restore.Run(LoadBoardDataDelayed(saved, restore.TimePassed(), restore.Defer()));
}
