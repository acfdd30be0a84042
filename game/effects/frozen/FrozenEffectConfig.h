#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "game/effects/EffectConfig.h"

// The settings of ice on an item: its picture and tints, the merges it takes to thaw, and the
// freeze and thaw animations.
class FrozenEffectConfig : public EffectConfig {
public:
    std::string frozenOverlaySprite;  // none: the ice has no picture
    lumi::Color frozenTintColor{0.7f, 0.9f, 1, 0.8f};
    lumi::Color originalItemTint{0.8f, 0.95f, 1, 1};  // the frozen item's own tint
    int turnsToUnfreeze = 3;
    bool blocksDragging = true;
    bool requiresMergeToUnfreeze = true;
    float freezeAnimationDuration = 0.5f;
    float unfreezeAnimationDuration = 0.4f;
    lumi::Ease freezeEaseType = lumi::Ease::OutQuart;
    lumi::Ease unfreezeEaseType = lumi::Ease::OutBack;

    std::unique_ptr<ItemEffect> CreateEffectInstance() const override;
    void Read(AssetReader& reader) override;
};
