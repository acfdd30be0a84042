/*
 * Loads the per-level reward lists and the default list from an asset reader and looks levels up
 * by a linear search in asset order. Both lists go through the same ReadReward, so their rewards
 * take the same fields.
 */
#include "game/orders/levelup/LevelRewardConfig.h"

#include <algorithm>

#include "game/board/assets/AssetReader.h"
#include "game/orders/rewards/RewardConfigs.h"

namespace {

void ReadReward(AssetReader& reader, LevelRewardConfig::LevelRewardData& reward) {
    ReadRewardType(reader, "type", reward.type);
    reader.Field("amount", reward.amount);
    reader.Link("itemData", reward.itemData);
    reader.Field("targetUIKey", reward.targetUIKey);
}

}  // namespace

// Returns a reference into this config, valid only while its lists stay unchanged. A listed level
// with an empty reward list still counts as found and does not get the defaults.
const std::vector<LevelRewardConfig::LevelRewardData>& LevelRewardConfig::GetRewardsForLevel(
    int level) const {
    auto entry = std::find_if(_levelRewards.begin(), _levelRewards.end(),
                              [level](const LevelReward& reward) { return reward.level == level; });
    return entry == _levelRewards.end() ? _defaultRewards : entry->rewards;
}

LevelRewardConfig::LevelReward LevelRewardConfig::GetLevelRewardInfo(int level) const {
    auto entry = std::find_if(_levelRewards.begin(), _levelRewards.end(),
                              [level](const LevelReward& reward) { return reward.level == level; });
    // An unlisted level, say 7, comes back as level 7 with a copy of the default rewards.
    return entry == _levelRewards.end() ? LevelReward{level, _defaultRewards, "", false} : *entry;
}

void LevelRewardConfig::Read(AssetReader& reader) {
    reader.List("levelRewards", _levelRewards, [](AssetReader& entry, LevelReward& reward) {
        entry.Field("level", reward.level);
        entry.List("rewards", reward.rewards, ReadReward);
        entry.Field("specialMessage", reward.specialMessage);
        entry.Field("isMilestone", reward.isMilestone);
    });
    reader.List("defaultRewards", _defaultRewards, ReadReward);
}
