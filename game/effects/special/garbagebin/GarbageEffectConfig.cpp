/*
 * Reads the garbage bin's settings from its asset, the common EffectConfig part first, and makes
 * the effects that work with them.
 */
#include "game/effects/special/garbagebin/GarbageEffectConfig.h"

#include "game/board/assets/AssetReader.h"
#include "game/effects/special/garbagebin/GarbageEffect.h"

std::unique_ptr<ItemEffect> GarbageEffectConfig::CreateEffectInstance() const {
    // The effect keeps a plain pointer to this config and reads it throughout its life, so the
    // config must outlive the effects it makes.
    return std::make_unique<GarbageEffect>(this);
}

void GarbageEffectConfig::Read(AssetReader& reader) {
    EffectConfig::Read(reader);
    reader.Field("retentionDuration", retentionDuration);
    reader.Field("timerOverlayColor", timerOverlayColor);
    reader.Field("timerTextColor", timerTextColor);
    reader.Field("timerTextSize", timerTextSize);
    reader.Field("storeScale", storeScale);
    reader.Field("retrieveScale", retrieveScale);
    reader.Field("scaleAnimationDuration", scaleAnimationDuration);
    ReadEase(reader, "scaleEaseType", scaleEaseType);
    reader.Field("warningThreshold", warningThreshold);
    reader.Field("warningColor", warningColor);
}
