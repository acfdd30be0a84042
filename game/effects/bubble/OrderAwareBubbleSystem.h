#pragma once

#include <map>
#include <optional>
#include <string>

class BubbleSystemSettings;
class ItemData;

// The bubble spawner the board asks after every merge that dropped no coin. It counts merges
// since the last bubble (the pity counter, kept under "BubblePityCount" in the settings store),
// rolls a chance that depends on the merged level and climbs to certainty as the counter nears
// its limit, and picks the bubbled item so that it helps an active order: two steps below the
// lowest-level item an order still misses, or the merged item's next level when no order serves.
class OrderAwareBubbleSystem {
public:
    static constexpr const char* PITY_KEY = "BubblePityCount";

    // Reads the counter from the settings store. Without settings no merge ever brings a bubble.
    explicit OrderAwareBubbleSystem(const BubbleSystemSettings* settings);

    // Counts the merge and decides: the item to spawn in a bubble, or none.
    ItemData* EvaluateMerge(const ItemData* mergedResult);
    // The chance of a bubble for this merge at the current counter.
    float GetChance(const ItemData& mergedResult) const;
    ItemData* ChooseBubbleItem(const ItemData& mergedResult);
    // The lowest-level item an active order still misses (more copies on the board first, then
    // the first met); none without active orders.
    ItemData* FindBestOrderTarget();
    // Views on the board whose definition has this id, whatever their effects.
    static int CountItemOnBoard(const std::string& itemId);
    // Up to `depth` steps down the chain from the target; none when it has no predecessor.
    ItemData* GetPredecessorAtDepth(const ItemData& target, int depth);

    void SavePity() const;
    int MergesSinceLastBubble() const { return _mergesSinceLastBubble; }

private:
    void EnsurePredecessorCache();

    const BubbleSystemSettings* _s;
    int _mergesSinceLastBubble = 0;
    // For every definition with a next level: that next level's id -> the definition.
    std::optional<std::map<std::string, ItemData*>> _predecessorCache;
};
