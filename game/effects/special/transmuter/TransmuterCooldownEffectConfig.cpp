/*
 * Fills the transmuter's working time, colours and pulse settings from an asset and makes the
 * cooldown effect that uses them.
 */
#include "game/effects/special/transmuter/TransmuterCooldownEffectConfig.h"

#include "game/board/assets/AssetReader.h"
#include "game/effects/special/transmuter/TransmuterCooldownEffect.h"

std::unique_ptr<ItemEffect> TransmuterCooldownEffectConfig::CreateEffectInstance() const {
    // The effect keeps a reference to this config and copies only the duration, so the config has
    // to outlive every effect made from it.
    return std::make_unique<TransmuterCooldownEffect>(*this);
}

void TransmuterCooldownEffectConfig::Read(AssetReader& reader) {
    EffectConfig::Read(reader);
    reader.Field("cooldownDuration", cooldownDuration);
    reader.Field("cooldownOverlaySprite", cooldownOverlaySprite);
    reader.Field("cooldownOverlayColor", cooldownOverlayColor);
    reader.Field("cooldownTextColor", cooldownTextColor);
    reader.Field("cooldownTextSize", cooldownTextSize);
    reader.Field("idleColor", idleColor);
    reader.Field("workingColor", workingColor);
    reader.Field("readyColor", readyColor);
    reader.Field("pulseScale", pulseScale);
    reader.Field("pulseDuration", pulseDuration);
}
