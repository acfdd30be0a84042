/*
 * Loads the chest's settings and weighted table, and draws a currency item by walking the running
 * sum of the weights.
 */
#include "game/effects/special/treasurechest/TreasureChestItemData.h"

#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "game/board/assets/AssetReader.h"

void TreasureChestItemData::Read(AssetReader& reader) {
    ItemData::Read(reader);
    reader.Link("stateEffectConfig", stateEffectConfig);
    reader.List("possibleOutputs", possibleOutputs, [](AssetReader& row, TreasureOutput& output) {
        row.Link("currencyItem", output.currencyItem);
        row.Field("probability", output.probability);
    });
    reader.Field("canMergeWhenOpened", canMergeWhenOpened);
}

CurrencyItemData* TreasureChestItemData::GetRandomTreasure() const {
    if (possibleOutputs.empty()) {
        lumi::Log::Error("No possible outputs defined for treasure chest!");
        return nullptr;
    }
    float total = 0;
    for (const TreasureOutput& output : possibleOutputs)
        total += output.probability;
    // The weights need not add up to 1. With 1, 3 and 6 the total is 10; a random 0.35 gives a
    // threshold of 3.5, which the sum 1 misses and the sum 4 reaches, so the second row is drawn.
    const float threshold = total * lumi::Random::Range(0.f, 1.f);
    float running = 0;
    for (const TreasureOutput& output : possibleOutputs) {
        running += output.probability;
        if (running >= threshold)
            return output.currencyItem;
    }
    return possibleOutputs.front().currencyItem;
}
