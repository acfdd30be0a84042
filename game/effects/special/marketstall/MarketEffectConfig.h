#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "game/effects/EffectConfig.h"

// The market stall's hold time, its countdown's look and its pulses.
class MarketEffectConfig : public EffectConfig {
public:
    float sellCooldown = 30;  // seconds; the time left without a timer, and the progress
    lumi::Color timerOverlayColor{1, 0.84f, 0, 0.7f};
    lumi::Color timerTextColor = lumi::Color::White();
    float timerTextSize = 24;
    lumi::Color readyToSellColor{0, 1, 0, 1};  // descriptive
    lumi::Color processingColor{1, 0.92156863f, 0.015686275f, 1};
    float placeSaleScale = 1.2f;  // descriptive
    float retrieveScale = 1.1f;
    float collectCoinsScale = 1.3f;  // descriptive
    float scaleAnimationDuration = 0.3f;
    lumi::Ease scaleEaseType = lumi::Ease::OutBack;
    float warningThreshold = 5;  // seconds left at or below which the hold is ending
    lumi::Color warningColor{1, 0.5f, 0, 1};  // descriptive

    std::unique_ptr<ItemEffect> CreateEffectInstance() const override;
    void Read(AssetReader& reader) override;
};
