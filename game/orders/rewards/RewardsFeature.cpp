/*
 * Makes the reward assets readable and queues the reward manager for the scene.
 */
#include "game/orders/rewards/RewardsFeature.h"

#include "game/board/assets/DataAssetKinds.h"
#include "game/orders/rewards/RewardConfigs.h"
#include "game/orders/rewards/RewardRegistry.h"
#include "game/orders/rewards/RewardTemplates.h"
#include "game/scene/SceneServices.h"

void RewardsFeature::Register() {
    // These strings are the names an asset gives as its "kind".
    DataAssetKinds::RegisterBase<BaseRewardConfig>("BaseRewardConfig");
    DataAssetKinds::Register<CurrencyRewardConfig>("CurrencyRewardConfig");
    DataAssetKinds::Register<ItemRewardConfig>("ItemRewardConfig");
    DataAssetKinds::Register<RewardRegistry>("RewardRegistry");
    // Runs when the scene is built, not now, so the registry asset is looked up then.
    SceneServices::Add([](lumi::Scene& scene, lumi::Object&) { BuildRewardManager(scene); });
}
