#pragma once

#include <vector>

#include "game/board/items/ItemData.h"

class CurrencyItemData;
class TreasureChestStateEffectConfig;

// A treasure chest: drops currency items from its weighted table, a limited number of times.
class TreasureChestItemData : public ItemData {
public:
    struct TreasureOutput {
        CurrencyItemData* currencyItem = nullptr;
        float probability = 0;  // a relative weight
    };

    TreasureChestStateEffectConfig* stateEffectConfig = nullptr;
    std::vector<TreasureOutput> possibleOutputs;
    bool canMergeWhenOpened = false;

    // A row's piece drawn by weight (the first row when no weight reaches the draw, as with all
    // weights 0); none, with an error, for an empty table.
    CurrencyItemData* GetRandomTreasure() const;

    void Read(AssetReader& reader) override;
    void OnLoaded() override { isGenerator = true; }
};
