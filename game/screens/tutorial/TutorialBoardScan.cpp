/*
 * Walks the whole board grid cell by cell and gathers the item controllers it finds; an empty cell
 * adds no entry.
 */
#include "game/screens/tutorial/TutorialBoardScan.h"

#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardView.h"

bool TutorialBoardReady() {
    const BoardManager* board = BoardManager::Instance();
    return board && board->boardView;
}

std::vector<ItemControllerBase*> TutorialBoardScan() {
    std::vector<ItemControllerBase*> items;
    const BoardManager* board = BoardManager::Instance();
    // This test also covers a null board, so the loops below can dereference it.
    if (!TutorialBoardReady())
        return items;
    for (int x = 0; x < board->BoardWidth(); ++x) {
        for (int y = 0; y < board->BoardHeight(); ++y) {
            if (ItemControllerBase* item = board->GetItemAtPosition({x, y}))
                items.push_back(item);
        }
    }
    return items;
}
