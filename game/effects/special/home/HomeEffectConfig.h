#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "game/effects/EffectConfig.h"

class FrozenEffectConfig;
class ItemData;

// One row of the home's dedication table: what to give the home, and what it gives back.
struct ItemRewardData {
    ItemData* dedicationItemId = nullptr;  // the item itself, despite the name
    ItemData* rewardItem = nullptr;
};

// The home's neglect interval, its dedication and punishment tables, the ice it puts on the
// board and its looks.
class HomeEffectConfig : public EffectConfig {
public:
    float neglectInterval = 120;  // seconds without a dedication before an item freezes
    FrozenEffectConfig* frozenEffectConfig = nullptr;
    std::vector<ItemRewardData> rewardItems;
    std::vector<ItemData*> punishmentItem;
    lumi::Color normalColor = lumi::Color::White();
    lumi::Color rewardColor{0.2f, 1, 0.2f, 1};
    lumi::Color punishmentColor{1, 0.3f, 0.3f, 1};
    lumi::Color neglectedColor{0.8f, 0.5f, 0.2f, 1};
    float rewardScale = 1.3f;
    float punishmentScale = 0.9f;
    lumi::Ease animationEase = lumi::Ease::OutBack;

    // The reward of the first row that takes this item; none without one.
    ItemData* GetRewardForItem(const std::string& itemId) const;
    bool IsPunishmentItem(const std::string& itemId) const;

    std::unique_ptr<ItemEffect> CreateEffectInstance() const override;
    void Read(AssetReader& reader) override;
};
