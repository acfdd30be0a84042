/*
 * When the window receives its properties, gives the board manager its view, then initializes the
 * view from that manager, skipping repeats.
 */
#include "game/screens/MainWindowController.h"

#include "engine/core/Object.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardView.h"

void MainWindowController::OnPropertiesSet() {
    BoardManager* board = BoardManager::Instance();
    BoardView* view = GetObject().GetComponentInChildren<BoardView>(true);
    if (!board || !view || view->IsInitialized())
        return;
    board->boardView = view;
    view->Initialize(board);
}
