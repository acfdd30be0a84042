/*
 * Searches outwards from a centre cell for a free one, ring by ring, where a ring holds the cells
 * with the same |dx| + |dy|. Both searches ask for the free cells of one ring at a time and stop
 * at the first ring that has some, taking either its first cell or a random one. The board is only
 * read, and nothing is kept between calls.
 */
#include "game/board/grid/BoardRings.h"

#include <algorithm>
#include <cstdlib>

#include "engine/clock/Random.h"
#include "game/board/grid/BoardManager.h"

int BoardRings::MaxDistance(const BoardManager& board) {
    return std::max(board.BoardWidth(), board.BoardHeight());
}

std::vector<GridPos> BoardRings::FreeCellsAt(const BoardManager& board, GridPos centre, int distance) {
    std::vector<GridPos> free;
    for (int dx = -distance; dx <= distance; ++dx) {
        for (int dy = -distance; dy <= distance; ++dy) {
            // Keeps the diamond's outline out of the square: at distance 1, four of the nine
            // offsets pass.
            if (std::abs(dx) + std::abs(dy) != distance)
                continue;
            const GridPos cell{centre.x + dx, centre.y + dy};
            // Rings reach past the board's edge, so the position is validated before its cell is
            // asked about.
            if (board.IsValidPosition(cell) && board.IsPositionEmpty(cell))
                free.push_back(cell);
        }
    }
    return free;
}

std::optional<GridPos> BoardRings::NearestFree(const BoardManager& board, GridPos centre) {
    // Starts at 1, which leaves the centre itself out.
    for (int distance = 1; distance <= MaxDistance(board); ++distance) {
        const std::vector<GridPos> free = FreeCellsAt(board, centre, distance);
        // The first cell follows the scan order, lowest x and then lowest y: at distance 1 the
        // neighbour at x - 1 wins if it is free.
        if (!free.empty())
            return free.front();
    }
    return std::nullopt;
}

std::optional<GridPos> BoardRings::RandomNearestFree(const BoardManager& board, GridPos centre) {
    for (int distance = 1; distance <= MaxDistance(board); ++distance) {
        const std::vector<GridPos> free = FreeCellsAt(board, centre, distance);
        if (!free.empty())
            return free[lumi::Random::Range(0, static_cast<int>(free.size()))];
    }
    return std::nullopt;
}
