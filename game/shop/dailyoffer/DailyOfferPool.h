#pragma once

#include <vector>

#include "game/board/assets/DataAsset.h"

class ShopPackage;

// The packages the daily offer picks from (assets/Data/Shop/DailyOffers.json):
//   {"asset": "DailyOfferPool", "kind": "DailyOfferPool", "packages": ["DailyGems", "DailyEnergy"]}
class DailyOfferPool : public DataAsset {
public:
    std::vector<ShopPackage*> packages;

    void Read(AssetReader& reader) override;
};
