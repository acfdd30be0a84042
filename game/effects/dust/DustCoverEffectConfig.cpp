/*
 * Loads the look of a dust cover and makes covers that keep a pointer to this config, so it has to
 * outlive them.
 */
#include "game/effects/dust/DustCoverEffectConfig.h"

#include "game/board/assets/AssetReader.h"
#include "game/effects/dust/DustCoverEffect.h"

std::unique_ptr<ItemEffect> DustCoverEffectConfig::CreateEffectInstance() const {
    auto effect = std::make_unique<DustCoverEffect>(this);
    // This flag lives in the effect, not among the values it reads through the config, so it is
    // set here.
    effect->excludeFromInventory = false;
    return effect;
}

void DustCoverEffectConfig::Read(AssetReader& reader) {
    EffectConfig::Read(reader);
    reader.Field("dustCoverSprite", dustCoverSprite);
    reader.Field("dustCoverColor", dustCoverColor);
    reader.Field("dimItemsInSlot", dimItemsInSlot);
    reader.Field("blocksItemInteraction", blocksItemInteraction);
    reader.Field("itemDimAmount", itemDimAmount);
    reader.Field("clearAnimationDuration", clearAnimationDuration);
    ReadEase(reader, "clearEaseType", clearEaseType);
}
