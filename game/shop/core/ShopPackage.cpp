/*
 * Fills a shop package from its asset and words its price for the card.
 */
#include "game/shop/core/ShopPackage.h"

#include "game/board/assets/AssetReader.h"
#include "game/orders/rewards/RewardConfigs.h"

std::string ShopPackage::PriceText() const {
    // For real money the number in `price` plays no part, so changing it alone leaves the card's
    // text as it was.
    return priceType == PriceType::RealMoney ? realMoneyPriceString : std::to_string(price) + " الماس";
}

void ShopPackage::Read(AssetReader& reader) {
    reader.Field("packageId", packageId);
    reader.Field("displayName", displayName);
    reader.Field("description", description);
    reader.Field("icon", icon);
    // The names on the left are the spellings the assets use, so renaming one here means changing
    // the assets too.
    reader.Enum("priceType", priceType,
                {{"InGameCurrency", PriceType::InGameCurrency}, {"RealMoney", PriceType::RealMoney}});
    reader.Field("price", price);
    reader.Field("realMoneyPriceString", realMoneyPriceString);
    // The callback handles one list entry through that entry's own reader, so "description" and
    // "icon" here belong to the reward and not to the package.
    reader.List("rewards", rewards, [](AssetReader& entry, RewardData& reward) {
        ReadRewardType(entry, "type", reward.type);
        entry.Field("amount", reward.amount);
        entry.Field("description", reward.description);
        entry.Field("icon", reward.icon);
        entry.Link("itemData", reward.itemData);
    });
    reader.Enum("displayType", displayType,
                {{"Bundle", DisplayType::Bundle},
                 {"Special", DisplayType::Special},
                 {"Single", DisplayType::Single},
                 {"Off", DisplayType::Off}});
    reader.Enum("packageType", packageType,
                {{"Consumable", PackageType::Consumable},
                 {"NonConsumable", PackageType::NonConsumable},
                 {"Subscription", PackageType::Subscription}});
    reader.Field("isAvailable", isAvailable);
    reader.Field("purchaseLimit", purchaseLimit);
}
