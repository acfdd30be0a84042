#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/effects/EffectConfig.h"

// The transmuter's working time and the colours of its idle, working and ready states.
class TransmuterCooldownEffectConfig : public EffectConfig {
public:
    float cooldownDuration = 5;  // seconds of work
    std::string cooldownOverlaySprite;  // none: the template's ring
    lumi::Color cooldownOverlayColor{0, 0, 0, 0.7f};
    lumi::Color cooldownTextColor = lumi::Color::White();
    int cooldownTextSize = 20;
    lumi::Color idleColor = lumi::Color::White();
    lumi::Color workingColor{1, 235 / 255.f, 4 / 255.f, 1};
    lumi::Color readyColor{0, 1, 0, 1};
    float pulseScale = 1.1f;  // descriptive
    float pulseDuration = 0.6f;

    std::unique_ptr<ItemEffect> CreateEffectInstance() const override;
    void Read(AssetReader& reader) override;
};
