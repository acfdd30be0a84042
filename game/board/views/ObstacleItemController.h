#pragma once

#include "game/board/views/ItemControllerBase.h"

// An obstacle on the board: it cannot be dragged, and the set number of presses clears it. Its
// reward item, when it has one, then takes its cell. The presses are not saved.
class ObstacleItemController : public ItemControllerBase {
public:
    int requiredTaps = 3;

    // Counts the press; the one that reaches requiredTaps clears the obstacle.
    void HandlePointerDown(lumi::PointerEventData& event) override;
    void HandleDrag(lumi::PointerEventData&) override {}
    void HandleDragEnd(lumi::PointerEventData&) override {}

    int CurrentTaps() const { return _currentTaps; }

private:
    // Removes the obstacle from the board, once; its reward appears in the emptied cell.
    void ClearObstacle();

    int _currentTaps = 0;
    bool _isCleared = false;
};
