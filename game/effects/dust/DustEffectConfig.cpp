/*
 * Makes dust effects that keep a pointer to their config, and fills that config from an asset
 * reader, the base class's part first.
 */
#include "game/effects/dust/DustEffectConfig.h"

#include "game/board/assets/AssetReader.h"
#include "game/effects/dust/DustEffect.h"

std::unique_ptr<ItemEffect> DustEffectConfig::CreateEffectInstance() const {
    // The effect stores this pointer without owning it, so the config must outlive every effect
    // made here.
    auto effect = std::make_unique<DustEffect>(this);
    effect->excludeFromInventory = true;
    return effect;
}

void DustEffectConfig::Read(AssetReader& reader) {
    EffectConfig::Read(reader);
    reader.Field("dustOverlaySprite", dustOverlaySprite);
    reader.Field("dustColor", dustColor);
    reader.Field("grayscaleMaterial", grayscaleMaterial);
    reader.Field("grayscaleAmount", grayscaleAmount);
    reader.Field("requiresMergeToRemove", requiresMergeToRemove);
    reader.Field("blocksDirectInteraction", blocksDirectInteraction);
    reader.Field("fadeOutDuration", fadeOutDuration);
    ReadEase(reader, "fadeEaseType", fadeEaseType);
}
