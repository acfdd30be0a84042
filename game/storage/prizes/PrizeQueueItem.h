#pragma once

#include <string>
#include <utility>

class ItemData;

// One pending prize: copies of one item waiting to be placed on the board.
struct PrizeQueueItem {
    ItemData* itemData = nullptr;
    int quantity = 1;               // copies to place
    std::string sourceDescription;  // shown on the prize slot, e.g. "Welcome Gift"

    PrizeQueueItem() = default;
    PrizeQueueItem(ItemData* item, int count, std::string source)
        : itemData(item), quantity(count), sourceDescription(std::move(source)) {}
    bool operator==(const PrizeQueueItem&) const = default;
};
