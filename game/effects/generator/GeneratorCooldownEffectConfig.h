#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "game/effects/EffectConfig.h"

// The settings of a generator's rest: how many items it produces before it rests, how long the
// rest lasts, and how the generator view draws it. The config's own effectName is the name of
// the effects it makes, so the effect database must list it under that name.
class GeneratorCooldownEffectConfig : public EffectConfig {
public:
    int generationsBeforeCooldown = 50;
    float cooldownDuration = 120;  // seconds
    std::string cooldownOverlaySprite;
    lumi::Color cooldownOverlayColor{0, 0, 0, 0.7f};
    lumi::Color cooldownTextColor = lumi::Color::White();
    int cooldownTextSize = 24;
    float cooldownStartScale = 0.8f;  // the generator shrinks to it when the rest begins
    float cooldownEndScale = 1.1f;    // and swells to it when the rest ends
    float scaleAnimationDuration = 0.3f;
    lumi::Ease scaleEaseType = lumi::Ease::InOutBack;

    std::unique_ptr<ItemEffect> CreateEffectInstance() const override;
    void Read(AssetReader& reader) override;
};
