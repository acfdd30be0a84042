/*
 * Plugs the shop into the game's registries: its asset kinds, the daily offer's event controller,
 * a scene service and the shop window. The scene service is a callback that creates the shop
 * manager when it is run for a scene.
 */
#include "game/shop/manager/ShopFeature.h"

#include "game/board/assets/DataAssetKinds.h"
#include "game/board/assets/DataAssets.h"
#include "game/events/managers/EventControllers.h"
#include "game/events/shopoffer/DailyShopOfferController.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/shop/dailyoffer/DailyOfferPool.h"
#include "game/scene/SceneServices.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/shop/core/ShopPackage.h"
#include "game/shop/manager/ShopManager.h"
#include "game/shop/window/ShopWindowTemplate.h"

void ShopFeature::Register() {
    DataAssetKinds::Register<ShopPackage>("ShopPackage");
    DataAssetKinds::Register<DailyOfferPool>("DailyOfferPool");
    Lumivale::Events::EventControllers::Register<Lumivale::Events::DailyShopOfferDefinition,
                                                 Lumivale::Events::DailyShopOfferController>();
    SceneServices::Add([](lumi::Scene& scene, lumi::Object&) {
        auto* shop = scene.CreateObject("ShopManager")->AddComponent<ShopManager>();
        // The list has to be filled before the manager's Start, which builds the local provider
        // from it.
        for (const ShopPackage* package : DataAssets::All<ShopPackage>())
            shop->shopPackages.push_back(package);
    });
    GameWindowTemplates::Add(ScreenIds::ShopWindow, BuildShopWindow);
}
