/*
 * Loads reward looks from their data assets and builds their texts. A currency look stores its own
 * icon and name, while an item look stores just an id and asks the item database on each call, so
 * it follows the item's definition.
 */
#include "game/orders/rewards/RewardConfigs.h"

#include "engine/text/Format.h"
#include "game/board/assets/AssetReader.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"

void ReadRewardType(AssetReader& reader, const char* member, RewardData::RewardType& type) {
    using Type = RewardData::RewardType;
    // These names are the spelling used in the data assets, so renaming one here means changing
    // the assets that use it.
    reader.Enum(member, type,
                {{"Energy", Type::Energy},
                 {"MetaDecoration", Type::MetaDecoration},
                 {"Currency", Type::Currency},
                 {"Item", Type::Item},
                 {"Coins", Type::Coins},
                 {"Gems", Type::Gems},
                 {"Star", Type::Star},
                 {"SeasonPass", Type::SeasonPass},
                 {"AdFree", Type::AdFree}});
}

std::string CurrencyRewardConfig::GetDescription(int amount) const {
    return lumi::Format("{0} {1}", amount, displayName);
}

void CurrencyRewardConfig::Read(AssetReader& reader) {
    ReadRewardType(reader, "currencyType", currencyType);
    reader.Field("icon", icon);
    reader.Field("displayName", displayName);
    reader.Field("animatedPrefab", animatedPrefab);
}

std::string ItemRewardConfig::GetIcon() const {
    const ItemData* item = ItemDatabase::GetItem(itemId);
    return item ? item->icon : std::string();
}

std::string ItemRewardConfig::GetDisplayName() const {
    const ItemData* item = ItemDatabase::GetItem(itemId);
    return item ? item->itemName : std::string();
}

std::string ItemRewardConfig::GetDescription(int amount) const {
    // An amount of 3 gives "3x " followed by the name; for an unknown item the name is empty and
    // only the "3x " remains.
    return lumi::Format("{0}x {1}", amount, GetDisplayName());
}

void ItemRewardConfig::Read(AssetReader& reader) {
    reader.Field("itemId", itemId);
}
