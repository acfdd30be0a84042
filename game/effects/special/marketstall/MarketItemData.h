#pragma once

#include "game/board/items/ItemData.h"

class MarketEffectConfig;

// The market stall: buys sellable items for coins after a hold.
class MarketItemData : public ItemData {
public:
    float sellCooldown = 30;  // seconds
    float priceMultiplier = 1;
    MarketEffectConfig* marketConfig = nullptr;

    void Read(AssetReader& reader) override;
};
