/*
 * Creates the scene's board manager object and fills it from code templates and named data assets.
 * Its boardView is not set here.
 */
#include "game/board/grid/BoardSceneSetup.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/board/assets/DataAssets.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardTemplates.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/effects/EffectDatabase.h"
#include "game/effects/bubble/BubbleSystemSettings.h"

BoardManager* BuildBoardManager(lumi::Scene& scene) {
    auto* manager = scene.CreateObject("BoardManager")->AddComponent<BoardManager>();
    BoardTemplates::AssignItemTemplates(*manager);
    // A missing database only draws a warning: the manager is still returned and the scene goes on
    // with effectDatabase null.
    manager->effectDatabase = DataAssets::Find<EffectDatabase>("EffectDatabase");
    if (!manager->effectDatabase)
        lumi::Log::Warning("[BoardManager] No EffectDatabase asset: saved effects cannot be restored");
    manager->coinReward = DataAssets::Find<CurrencyItemData>("Coin1");
    manager->_bubbleSettings = DataAssets::Find<BubbleSystemSettings>("BubbleSettings");
    return manager;
}
