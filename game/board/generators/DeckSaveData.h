#pragma once

#include <vector>

#include "engine/data/Json.h"

// A generator's remaining draw order as indices into its fully built deck, front first; kept as
// compact JSON such as {"indices":[4,0,7]}.
struct DeckSaveData {
    std::vector<int> indices;
};
LUMI_JSON_RECORD(DeckSaveData, indices)
