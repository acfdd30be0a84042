#pragma once

#include "engine/core/Math.h"
#include "game/board/items/ItemData.h"

// The currencies that currency items carry.
enum class CurrencyType { Coins = 0, Gems = 1, Energy = 2 };

// A collectable coin, gem or energy piece; a bigger piece is the next item of its chain.
class CurrencyItemData : public ItemData {
public:
    CurrencyType currencyType = CurrencyType::Coins;
    int currencyValue = 1;  // credited when collected
    lumi::Color highlightColor{1, 0.9f, 0, 1};
    bool showParticleEffectOnCollect = true;

    void Read(AssetReader& reader) override;
};
