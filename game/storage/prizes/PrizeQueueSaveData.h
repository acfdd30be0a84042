#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"

struct PrizeItemSaveData {
    std::string itemId;
    int quantity = 0;               // items the prize places
    std::string sourceDescription;  // shown on the prize slot

    bool operator==(const PrizeItemSaveData&) const = default;
};
LUMI_JSON_RECORD(PrizeItemSaveData, itemId, quantity, sourceDescription)

// The pending prizes, top of the stack first.
struct PrizeQueueSaveData {
    std::vector<PrizeItemSaveData> prizes;

    bool operator==(const PrizeQueueSaveData&) const = default;
};
LUMI_JSON_RECORD(PrizeQueueSaveData, prizes)
