#pragma once

#include <array>

#include "game/board/grid/GridPos.h"

class DustCoverEffect;

// The dust covers on the board by cell. A merge clears the covers on the four cells next to it.
// Entries are Refs: a cover that went with its item reads as none and is passed over.
class DustCoverManager {
public:
    // Stores the cover under the cell, replacing any other.
    static void RegisterDustCover(GridPos position, DustCoverEffect* dustCover);
    static void UnregisterDustCover(GridPos position);
    // The live cover registered under the cell, or none.
    static DustCoverEffect* GetDustCover(GridPos position);

    // Left, right, above, below; the board's edges are not looked at.
    static std::array<GridPos, 4> GetNeighborPositions(GridPos centerPosition);
    // Clears every cover registered next to the merge cell (not on it).
    static void OnMergeOccurred(GridPos mergePosition);
    // Takes the cover off the item now in that cell, if any, and forgets the cell.
    static void ClearDustCover(GridPos position, DustCoverEffect* dustCover);
};
