/*
 * Makes frozen effects tied to their config and reads the config's settings, the base class's part
 * first.
 */
#include "game/effects/frozen/FrozenEffectConfig.h"

#include "game/board/assets/AssetReader.h"
#include "game/effects/frozen/FrozenEffect.h"

std::unique_ptr<ItemEffect> FrozenEffectConfig::CreateEffectInstance() const {
    // The effect keeps this pointer and asks it for turns, tints and timings when it needs them,
    // so the config must outlive it; nothing is copied into the effect's own fields.
    auto effect = std::make_unique<FrozenEffect>(this);
    effect->excludeFromInventory = true;
    return effect;
}

void FrozenEffectConfig::Read(AssetReader& reader) {
    EffectConfig::Read(reader);
    reader.Field("frozenOverlaySprite", frozenOverlaySprite);
    reader.Field("frozenTintColor", frozenTintColor);
    reader.Field("originalItemTint", originalItemTint);
    reader.Field("turnsToUnfreeze", turnsToUnfreeze);
    reader.Field("blocksDragging", blocksDragging);
    reader.Field("requiresMergeToUnfreeze", requiresMergeToUnfreeze);
    reader.Field("freezeAnimationDuration", freezeAnimationDuration);
    reader.Field("unfreezeAnimationDuration", unfreezeAnimationDuration);
    ReadEase(reader, "freezeEaseType", freezeEaseType);
    ReadEase(reader, "unfreezeEaseType", unfreezeEaseType);
}
