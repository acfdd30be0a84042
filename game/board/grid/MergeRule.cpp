/*
 * Decides merges from the identity of the shared item definitions and the three state flags alone.
 * Result does not repeat the checks of CanMerge, so it is meaningful only for a pair that CanMerge
 * accepts.
 */
#include "game/board/grid/MergeRule.h"

#include "game/board/items/ItemData.h"

bool MergeRule::CanMerge(const MergeSide& dragged, const MergeSide& target) {
    if (dragged.bubbled || target.bubbled)
        return false;
    if (dragged.frozen)
        return false;
    const bool sameItem = dragged.data && dragged.data == target.data;
    if (target.frozen)
        return sameItem;
    if (target.dusty && !dragged.dusty)
        return sameItem;
    if (dragged.dusty)
        return false;
    if (!dragged.data || !target.data || !dragged.data->nextLevelItem)
        return false;
    // Two different definitions merge too, as long as both point to the same next item.
    return dragged.data->nextLevelItem == target.data->nextLevelItem;
}

ItemData* MergeRule::Result(const MergeSide& dragged, const MergeSide& target) {
    const bool sameItem = dragged.data && dragged.data == target.data;
    const bool keepsLevel = sameItem && (dragged.dusty || target.dusty || dragged.frozen || target.frozen);
    if (keepsLevel)
        return dragged.data;
    return dragged.data ? dragged.data->nextLevelItem : nullptr;
}
