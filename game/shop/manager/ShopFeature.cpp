#include "game/shop/manager/ShopFeature.h"

#include "game/board/assets/DataAssetKinds.h"
#include "game/board/assets/DataAssets.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/scene/SceneServices.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/shop/core/ShopPackage.h"
#include "game/shop/manager/ShopManager.h"
#include "game/shop/window/ShopWindowTemplate.h"

void ShopFeature::Register() {
    DataAssetKinds::Register<ShopPackage>("ShopPackage");
    SceneServices::Add([](lumi::Scene& scene, lumi::Object&) {
        auto* shop = scene.CreateObject("ShopManager")->AddComponent<ShopManager>();
        for (const ShopPackage* package : DataAssets::All<ShopPackage>())
            shop->shopPackages.push_back(package);
    });
    GameWindowTemplates::Add(ScreenIds::ShopWindow, BuildShopWindow);
}
