/*
 * Adds a scene service that creates one object holding both the AdManager and the component that
 * starts its SDK.
 */
#include "game/shop/ads/AdsFeature.h"

#include "game/scene/SceneServices.h"
#include "game/shop/ads/AdManager.h"
#include "game/shop/ads/TapsellInitializer.h"

void AdsFeature::Register() {
    SceneServices::Add([](lumi::Scene& scene, lumi::Object&) {
        lumi::Object* ads = scene.CreateObject("Ads");
        ads->AddComponent<AdManager>();
        ads->AddComponent<TapsellInitializer>();
    });
}
