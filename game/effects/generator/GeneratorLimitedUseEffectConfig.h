#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/effects/EffectConfig.h"

// The settings of a limited generator's uses: how many it starts with and how the view tints and
// labels it as they run out.
class GeneratorLimitedUseEffectConfig : public EffectConfig {
public:
    int maxGenerations = 5;
    lumi::Color readyColor = lumi::Color::White();
    lumi::Color lowUsesColor{1, 235 / 255.f, 4 / 255.f, 1};  // one use left
    lumi::Color emptyColor{0.5f, 0.5f, 0.5f, 1};
    std::string emptyGeneratorSprite;
    lumi::Color usesRemainingTextColor = lumi::Color::White();
    int usesRemainingTextSize = 18;

    std::unique_ptr<ItemEffect> CreateEffectInstance() const override;
    void Read(AssetReader& reader) override;
};
