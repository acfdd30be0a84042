#pragma once

#include <string>
#include <vector>

#include "game/board/assets/DataAsset.h"
#include "game/orders/rewards/RewardData.h"

class BaseRewardConfig;
class CurrencyRewardConfig;
class ItemRewardConfig;

// Where the reward manager finds how each kind of reward looks (assets/Data/Rewards):
//   {"asset": "RewardRegistry", "kind": "RewardRegistry", "coinReward": "CoinReward",
//    "gemReward": "GemReward", "energyReward": "EnergyReward", "starReward": "StarReward"}
// Coins, gems, energy and stars have one config each; item rewards are found by item id. The
// other kinds (Currency among them) have no look of their own here.
class RewardRegistry : public DataAsset {
public:
    CurrencyRewardConfig* coinReward = nullptr;
    CurrencyRewardConfig* gemReward = nullptr;
    CurrencyRewardConfig* energyReward = nullptr;
    CurrencyRewardConfig* starReward = nullptr;
    std::vector<ItemRewardConfig*> itemRewards;

    // The config of a kind; for Item the first entry whose item id equals `specificId`. None for
    // a kind without a config, or a field left empty.
    const BaseRewardConfig* GetRewardConfig(RewardData::RewardType type, const std::string* specificId) const;

    void Read(AssetReader& reader) override;
};
