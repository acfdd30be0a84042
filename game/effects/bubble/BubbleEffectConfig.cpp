/*
 * Fills bubble settings from asset data, supplies a built-in set, and makes effects from either. A
 * created effect receives the address of its config, so the config has to outlive it.
 */
#include "game/effects/bubble/BubbleEffectConfig.h"

#include "game/board/assets/AssetReader.h"
#include "game/effects/bubble/BubbleEffect.h"

const BubbleEffectConfig& BubbleEffectConfig::Default() {
    // Built on the first call and kept until the program ends, so effects may hold its address;
    // fields not set here keep their defaults.
    static const BubbleEffectConfig config = [] {
        BubbleEffectConfig made;
        made.effectName = BubbleEffect::kName;
        made.gemCostToPop = 15;
        return made;
    }();
    return config;
}

std::unique_ptr<ItemEffect> BubbleEffectConfig::CreateEffectInstance() const {
    return std::make_unique<BubbleEffect>(this);
}

void BubbleEffectConfig::Read(AssetReader& reader) {
    EffectConfig::Read(reader);
    reader.Field("bubbleDuration", bubbleDuration);
    reader.Field("gemCostToPop", gemCostToPop);
    reader.Field("bubbleOverlaySprite", bubbleOverlaySprite);
    reader.Field("bubbleColor", bubbleColor);
    reader.Field("bubblePulseScale", bubblePulseScale);
    reader.Field("pulseDuration", pulseDuration);
    ReadEase(reader, "pulseEaseType", pulseEaseType);
    reader.Field("fadeOutDuration", fadeOutDuration);
    ReadEase(reader, "fadeEaseType", fadeEaseType);
}
