#pragma once

#include <string>
#include <vector>

#include "game/board/assets/DataAsset.h"
#include "game/orders/rewards/RewardData.h"

class ItemData;

// What each level-up pays (assets/Data/Rewards/LevelRewards.json): a list of rewards per listed
// level, and the default rewards of every level without an entry.
//   {"asset": "LevelRewards", "kind": "LevelRewardConfig",
//    "levelRewards": [{"level": 3, "rewards": [{"type": "Item", "amount": 1, "itemData": "SewingBasket"}]}],
//    "defaultRewards": [{"type": "Energy", "amount": 50}]}
class LevelRewardConfig : public DataAsset {
public:
    struct LevelRewardData {
        RewardData::RewardType type = RewardData::RewardType::Energy;
        int amount = 0;
        ItemData* itemData = nullptr;  // for item rewards
        std::string targetUIKey;       // the UI target the icon flies to; "" for its type's own
    };
    struct LevelReward {
        int level = 0;
        std::vector<LevelRewardData> rewards;
        std::string specialMessage;  // carried by the asset; nothing reads it
        bool isMilestone = false;    // carried by the asset; nothing reads it
    };

    std::vector<LevelReward> _levelRewards;
    std::vector<LevelRewardData> _defaultRewards;

    // The rewards of the first entry of that level, else the default rewards.
    const std::vector<LevelRewardData>& GetRewardsForLevel(int level) const;
    LevelReward GetLevelRewardInfo(int level) const;

    void Read(AssetReader& reader) override;
};
