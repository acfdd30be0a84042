/*
 * Makes cooldown effects for generators and reads their settings, the base class's part first.
 */
#include "game/effects/generator/GeneratorCooldownEffectConfig.h"

#include "game/board/assets/AssetReader.h"
#include "game/effects/generator/GeneratorCooldownEffect.h"

std::unique_ptr<ItemEffect> GeneratorCooldownEffectConfig::CreateEffectInstance() const {
    // The constructor copies effectName, so the name must be set before this call. The count and
    // the duration are read through the kept pointer at each use: with 50 and 120, the fiftieth
    // item starts a 120-second rest.
    return std::make_unique<GeneratorCooldownEffect>(this);
}

void GeneratorCooldownEffectConfig::Read(AssetReader& reader) {
    EffectConfig::Read(reader);
    reader.Field("generationsBeforeCooldown", generationsBeforeCooldown);
    reader.Field("cooldownDuration", cooldownDuration);
    reader.Field("cooldownOverlaySprite", cooldownOverlaySprite);
    reader.Field("cooldownOverlayColor", cooldownOverlayColor);
    reader.Field("cooldownTextColor", cooldownTextColor);
    reader.Field("cooldownTextSize", cooldownTextSize);
    reader.Field("cooldownStartScale", cooldownStartScale);
    reader.Field("cooldownEndScale", cooldownEndScale);
    reader.Field("scaleAnimationDuration", scaleAnimationDuration);
    ReadEase(reader, "scaleEaseType", scaleEaseType);
}
