/*
 * Keeps one registry of covers by cell and clears those beside a merge. Covers enter and leave it
 * from their own ApplyEffect and RemoveEffect; OnMergeOccurred looks up the neighbours, takes live
 * covers off their items and drops entries whose cover is gone.
 */
#include "game/effects/dust/DustCoverManager.h"

#include <unordered_map>

#include "engine/core/Ref.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/dust/DustCoverEffect.h"

namespace {

std::unordered_map<GridPos, lumi::Ref<DustCoverEffect>>& Covers() {
    static std::unordered_map<GridPos, lumi::Ref<DustCoverEffect>> dustCovers;
    return dustCovers;
}

}  // namespace

void DustCoverManager::RegisterDustCover(GridPos position, DustCoverEffect* dustCover) {
    Covers()[position] = dustCover;
}

void DustCoverManager::UnregisterDustCover(GridPos position) {
    Covers().erase(position);
}

DustCoverEffect* DustCoverManager::GetDustCover(GridPos position) {
    auto it = Covers().find(position);
    return it == Covers().end() ? nullptr : it->second.Get();
}

// For (2, 3) these are (1, 3), (3, 3), (2, 2) and (2, 4). A position with no entry, such as one
// off the board, is skipped by OnMergeOccurred.
std::array<GridPos, 4> DustCoverManager::GetNeighborPositions(GridPos c) {
    return {GridPos{c.x - 1, c.y}, GridPos{c.x + 1, c.y}, GridPos{c.x, c.y - 1}, GridPos{c.x, c.y + 1}};
}

void DustCoverManager::OnMergeOccurred(GridPos mergePosition) {
    for (GridPos position : GetNeighborPositions(mergePosition)) {
        auto it = Covers().find(position);
        if (it == Covers().end())
            continue;
        // Clearing erases the entry, so the iterator must not be used after this call.
        if (DustCoverEffect* cover = it->second.Get())
            ClearDustCover(position, cover);
        else
            Covers().erase(it);
    }
}

void DustCoverManager::ClearDustCover(GridPos position, DustCoverEffect* dustCover) {
    BoardManager* board = BoardManager::Instance();
    if (ItemControllerBase* item = board ? board->GetItem(position) : nullptr)
        item->RemoveEffect(dustCover);
    // Also needed when the cell holds no item; if the cover already unregistered itself, erasing
    // again changes nothing.
    UnregisterDustCover(position);
}
