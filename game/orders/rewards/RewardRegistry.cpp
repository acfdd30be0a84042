/*
 * Finds the config that gives a reward type its look, among links that Read fills from an asset;
 * callers must accept null as no config.
 */
#include "game/orders/rewards/RewardRegistry.h"

#include "game/board/assets/AssetReader.h"
#include "game/orders/rewards/RewardConfigs.h"

const BaseRewardConfig* RewardRegistry::GetRewardConfig(RewardData::RewardType type,
                                                        const std::string* specificId) const {
    using Type = RewardData::RewardType;
    switch (type) {
        case Type::Energy:
            return energyReward;
        case Type::Coins:
            return coinReward;
        case Type::Gems:
            return gemReward;
        case Type::Star:
            return starReward;
        case Type::Item:
            // Null entries are skipped and the first match wins, so list order decides between
            // entries with the same id.
            for (const ItemRewardConfig* config : itemRewards) {
                // No id matches only an entry without one.
                if (config && (specificId ? config->itemId == *specificId : config->itemId.empty()))
                    return config;
            }
            return nullptr;
        // Currency, MetaDecoration, SeasonPass and AdFree end here, so their records keep the
        // payer's look.
        default:
            return nullptr;
    }
}

void RewardRegistry::Read(AssetReader& reader) {
    reader.Link("coinReward", coinReward);
    reader.Link("gemReward", gemReward);
    reader.Link("energyReward", energyReward);
    reader.Link("starReward", starReward);
    reader.LinkList("itemRewards", itemRewards);
}
