/*
 * Counts presses on an obstacle and, at the required number, plays its removal and swaps it for
 * its reward.
 */
#include "game/board/views/ObstacleItemController.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ObstacleItemData.h"

void ObstacleItemController::HandlePointerDown(lumi::PointerEventData& /*event*/) {
    ++_currentTaps;
    // An exact match, so presses after the clearing one do not start it again. The count is raised
    // first, so requiredTaps must be at least 1 to be reached.
    if (_currentTaps == requiredTaps)
        ClearObstacle();
}

void ObstacleItemController::ClearObstacle() {
    auto* obstacle = dynamic_cast<ObstacleItemData*>(GetItemData());
    if (!obstacle || !Board() || _isCleared)
        return;
    _isCleared = true;
    lumi::Log::Info("Obstacle " + obstacle->itemName + " cleared at " + GetBoardPosition().ToString());
    // As the board's animated removal, and then the reward takes the emptied cell.
    lumi::Ref<BoardManager> board(Board());
    // Cell and reward are copied now, so the callback does not touch this view, which is on its
    // way out.
    const GridPos cell = GetBoardPosition();
    ItemData* reward = obstacle->rewardWhenCleared;
    PlayMergeOutAnimation([board, cell, reward] {
        if (!board)
            return;
        // Removal comes first because the reward is spawned into the same cell.
        board->RemoveItemImmediate(cell);
        if (reward)
            board->SpawnItem(reward, cell);
    });
}
