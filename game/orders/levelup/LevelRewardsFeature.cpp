/*
 * Hooks level-ups into the game through three registries: asset kinds, scene services and window
 * templates. The service callback runs per scene and looks the config up only then.
 */
#include "game/orders/levelup/LevelRewardsFeature.h"

#include "game/board/assets/DataAssetKinds.h"
#include "game/board/assets/DataAssets.h"
#include "game/orders/levelup/LevelRewardConfig.h"
#include "game/orders/levelup/LevelRewardManager.h"
#include "game/orders/levelup/LevelUpWindowTemplate.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/scene/SceneServices.h"
#include "game/screens/windows/ScreenIds.h"

void LevelRewardsFeature::Register() {
    DataAssetKinds::Register<LevelRewardConfig>("LevelRewardConfig");
    SceneServices::Add([](lumi::Scene& scene, lumi::Object&) {
        auto* manager = scene.CreateObject("LevelRewardManager")->AddComponent<LevelRewardManager>();
        // Assigned after AddComponent; LevelRewardManager reports a missing config in Start.
        manager->_rewardConfig = DataAssets::Find<LevelRewardConfig>("LevelRewards");
    });
    GameWindowTemplates::Add(ScreenIds::LevelUpWindow, BuildLevelUpWindow);
}
