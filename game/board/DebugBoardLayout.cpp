#include "game/board/DebugBoardLayout.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/board/BoardManager.h"
#include "game/board/ItemData.h"
#include "game/board/ItemDatabase.h"

namespace {

constexpr int kChains = 3;

// The first items of plain chains that can merge, in database order.
std::vector<ItemData*> ChainStarts() {
    std::vector<ItemData*> starts;
    for (ItemData* item : ItemDatabase::GetAllItems()) {
        if (static_cast<int>(starts.size()) == kChains)
            break;
        const bool plain = BoardManager::KindOf(*item) == BoardManager::ViewKind::Plain;
        if (plain && item->nextLevelItem && item->level <= 1)
            starts.push_back(item);
    }
    return starts;
}

}  // namespace

void DebugBoardLayout::LayOut(BoardManager& board) {
    const std::vector<ItemData*> starts = ChainStarts();
    lumi::Log::Warning("No first board layout yet: laying out a debug board of " +
                       std::to_string(starts.size()) + " chains");
    // Each chain on a row of its own in the middle of the board: two twins, and a third item
    // with its next level beside them.
    for (int i = 0; i < static_cast<int>(starts.size()); ++i) {
        const int row = 3 + i;
        ItemData* first = starts[i];
        board.SpawnItem(first, {1, row});
        board.SpawnItem(first, {2, row});
        board.SpawnItem(first, {4, row});
        board.SpawnItem(first->nextLevelItem, {5, row});
    }
}
