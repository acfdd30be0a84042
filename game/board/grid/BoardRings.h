#pragma once

#include <optional>
#include <vector>

#include "game/board/grid/GridPos.h"

class BoardManager;

// Searches for free cells around a cell, ring by ring. Ring d holds the cells at |dx| + |dy| = d
// from the centre; the rings run out at the board's longer side (9 on a 7 x 9 board), so from a
// corner the cells near the opposite corner are out of reach and the search finds no room.
class BoardRings {
public:
    static int MaxDistance(const BoardManager& board);
    // The free cells of ring d in search order: dx from -d to d, then dy from -d to d (at
    // distance 1: left, above, below, right).
    static std::vector<GridPos> FreeCellsAt(const BoardManager& board, GridPos centre, int distance);
    // The first free cell of the nearest ring that has one.
    static std::optional<GridPos> NearestFree(const BoardManager& board, GridPos centre);
    // A free cell of the nearest ring that has one, each of that ring's free cells equally likely.
    static std::optional<GridPos> RandomNearestFree(const BoardManager& board, GridPos centre);
};
