#pragma once

#include <string>

#include "game/board/assets/DataAsset.h"
#include "game/orders/rewards/RewardData.h"

class AssetReader;

// How a kind of reward looks: its icon, display name, description and an optional animated
// template, each a data asset in assets/Data/Rewards gathered by the reward registry.
class BaseRewardConfig : public DataAsset {
public:
    virtual std::string GetIcon() const = 0;
    virtual std::string GetDisplayName() const = 0;
    virtual std::string GetDescription(int amount) const = 0;
    // The name of an animated template shown instead of the icon; "" for none.
    virtual std::string GetAnimatedPrefab() const { return {}; }
};

// The look of coins, gems, energy or stars.
//   {"asset": "CoinReward", "kind": "CurrencyRewardConfig", "currencyType": "Coins",
//    "icon": "emoji:🪙", "displayName": "سکه"}
class CurrencyRewardConfig : public BaseRewardConfig {
public:
    RewardData::RewardType currencyType = RewardData::RewardType::Energy;  // descriptive only
    std::string icon;
    std::string displayName;
    std::string animatedPrefab;

    std::string GetIcon() const override { return icon; }
    std::string GetDisplayName() const override { return displayName; }
    // "{amount} {displayName}".
    std::string GetDescription(int amount) const override;
    std::string GetAnimatedPrefab() const override { return animatedPrefab; }

    void Read(AssetReader& reader) override;
};

// The look of an item reward, taken from the item's definition.
class ItemRewardConfig : public BaseRewardConfig {
public:
    std::string itemId;

    // The definition's icon and name; "" when the item database has no such item.
    std::string GetIcon() const override;
    std::string GetDisplayName() const override;
    // "{amount}x {name}".
    std::string GetDescription(int amount) const override;

    void Read(AssetReader& reader) override;
};

// Reads a reward type written by member name ("Coins") or by value.
void ReadRewardType(AssetReader& reader, const char* member, RewardData::RewardType& type);
