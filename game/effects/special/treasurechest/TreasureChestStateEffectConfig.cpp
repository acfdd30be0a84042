/*
 * Reads a chest's use count, merge rule and looks from its asset and builds state effects from
 * them.
 */
#include "game/effects/special/treasurechest/TreasureChestStateEffectConfig.h"

#include "game/board/assets/AssetReader.h"
#include "game/effects/special/treasurechest/TreasureChestStateEffect.h"

std::unique_ptr<ItemEffect> TreasureChestStateEffectConfig::CreateEffectInstance() const {
    // The effect keeps a reference to this config, so the config must outlive each effect made
    // here.
    return std::make_unique<TreasureChestStateEffect>(*this);
}

void TreasureChestStateEffectConfig::Read(AssetReader& reader) {
    // Reads the base class's own fields, which the list below does not cover.
    EffectConfig::Read(reader);
    reader.Field("maxGenerations", maxGenerations);
    reader.Field("defaultCanMergeWhenOpened", defaultCanMergeWhenOpened);
    reader.Field("closedChestSprite", closedChestSprite);
    reader.Field("closedChestColor", closedChestColor);
    reader.Field("openedChestSprite", openedChestSprite);
    reader.Field("openedChestColor", openedChestColor);
    reader.Field("usesRemainingTextColor", usesRemainingTextColor);
    reader.Field("usesRemainingTextSize", usesRemainingTextSize);
}
