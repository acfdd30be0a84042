#pragma once

#include <string>
#include <vector>

#include "game/board/assets/DataAsset.h"
#include "game/orders/rewards/RewardData.h"
#include "game/shop/core/ShopTypes.h"

// One package the shop sells (assets/Data/Shop), granted through the reward manager:
//   {"asset": "GemsSmall", "kind": "ShopPackage", "packageId": "gems_small",
//    "displayName": "مشت الماس", "description": "...", "icon": "emoji:💎",
//    "priceType": "RealMoney", "realMoneyPriceString": "۴۹٬۰۰۰ تومان", "displayType": "Single",
//    "purchaseLimit": -1, "rewards": [{"type": "Gems", "amount": 50}]}
// A price in game currency is paid in gems. `purchaseLimit` 0 or less is unlimited.
class ShopPackage : public DataAsset {
public:
    std::string packageId;
    std::string displayName;
    std::string description;
    std::string icon;
    PriceType priceType = PriceType::InGameCurrency;
    int price = 0;
    std::string realMoneyPriceString = "$0.99";
    // What one purchase grants, in order; each grant copies these records.
    std::vector<RewardData> rewards;
    DisplayType displayType = DisplayType::Single;
    PackageType packageType = PackageType::Consumable;
    bool isAvailable = true;
    int purchaseLimit = -1;

    bool HasLimit() const { return purchaseLimit > 0; }
    // The price as the card shows it: the store's text for real money as it is given, else the
    // gem price ("20 الماس").
    std::string PriceText() const;

    void Read(AssetReader& reader) override;
};
