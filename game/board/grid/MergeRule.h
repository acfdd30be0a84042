#pragma once

class ItemData;

// What the merge rule needs to know of one item: its definition and the states its effects give it.
struct MergeSide {
    ItemData* data = nullptr;
    bool bubbled = false;
    bool frozen = false;
    bool dusty = false;
};

// Which pairs of board items merge, and into what. The dragged item is always the first side.
class MergeRule {
public:
    // The rule's clauses in order; the first that decides gives the answer. A clean item merges
    // onto a frozen or dusty twin; a dusty or frozen item cannot be the dragged one; a bubbled item
    // takes part in no merge; otherwise both must lead to the same next item.
    static bool CanMerge(const MergeSide& dragged, const MergeSide& target);
    // What a merge of the pair puts in the target's cell: the same item when a dusty or frozen twin
    // takes part, else the next item of the dragged one.
    static ItemData* Result(const MergeSide& dragged, const MergeSide& target);
};
