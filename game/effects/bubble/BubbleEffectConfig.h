#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "game/effects/EffectConfig.h"

// The settings of a bubble: how long it holds its item, what popping it early costs in gems, and
// how its picture breathes and pops.
class BubbleEffectConfig : public EffectConfig {
public:
    float bubbleDuration = 300;  // seconds
    int gemCostToPop = 10;
    std::string bubbleOverlaySprite;  // none: a plain tinted disc
    lumi::Color bubbleColor{0.2f, 0.8f, 1, 0.6f};
    float bubblePulseScale = 1.15f;
    float pulseDuration = 1;  // seconds, one half of the breathing loop
    lumi::Ease pulseEaseType = lumi::Ease::InOutSine;
    float fadeOutDuration = 0.3f;  // length of the pop
    lumi::Ease fadeEaseType = lumi::Ease::OutQuart;

    // The board's own bubble settings, for a game whose effect database lists none: the defaults
    // above, except that popping costs 15 gems.
    static const BubbleEffectConfig& Default();

    std::unique_ptr<ItemEffect> CreateEffectInstance() const override;
    void Read(AssetReader& reader) override;
};
