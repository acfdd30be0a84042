/*
 * Reads a treasure chest's asset: the common ItemData part first, then its state effect config,
 * one TreasureOutput per possibleOutputs row and the merge flag.
 */
#include "game/effects/special/TreasureChestItemData.h"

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
