#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/effects/EffectConfig.h"

// A treasure chest's uses and its closed and opened looks.
class TreasureChestStateEffectConfig : public EffectConfig {
public:
    int maxGenerations = 10;  // uses of a full chest
    bool defaultCanMergeWhenOpened = false;
    std::string closedChestSprite;  // none: the item's own picture
    lumi::Color closedChestColor = lumi::Color::White();
    std::string openedChestSprite;
    lumi::Color openedChestColor{0.7f, 0.7f, 0.7f, 1};
    lumi::Color usesRemainingTextColor = lumi::Color::White();
    int usesRemainingTextSize = 18;

    std::unique_ptr<ItemEffect> CreateEffectInstance() const override;
    void Read(AssetReader& reader) override;
};
