#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "game/effects/EffectConfig.h"

// The garbage bin's retention time, its countdown's look, its pulses and its warning near the end.
class GarbageEffectConfig : public EffectConfig {
public:
    float retentionDuration = 60;  // seconds; the time left without a timer, and the progress
    lumi::Color timerOverlayColor{1, 0.3f, 0.3f, 0.7f};
    lumi::Color timerTextColor = lumi::Color::White();
    float timerTextSize = 24;
    float storeScale = 1.2f;
    float retrieveScale = 1.1f;
    float scaleAnimationDuration = 0.3f;
    lumi::Ease scaleEaseType = lumi::Ease::OutBack;
    float warningThreshold = 10;  // seconds left at or below which the bin warns
    lumi::Color warningColor{1, 0, 0, 1};

    std::unique_ptr<ItemEffect> CreateEffectInstance() const override;
    void Read(AssetReader& reader) override;
};
