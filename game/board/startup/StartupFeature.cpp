/*
 * Adds the start-up services to the scene's service list: two plain components by type and name,
 * then a builder function for the initializer, which needs its collaborators passed to its
 * constructor.
 */
#include "game/board/startup/StartupFeature.h"

#include "game/board/startup/GameBootstrap.h"
#include "game/board/startup/GameInitializer.h"
#include "game/board/startup/ResolutionManager.h"
#include "game/board/time/TimeManager.h"
#include "game/events/managers/EventManager.h"
#include "game/scene/SceneServices.h"
#include "game/screens/windows/UIController.h"
#include "game/shop/ads/TapsellInitializer.h"
#include "game/storage/save/GameSaveSystem.h"

void StartupFeature::Register() {
    SceneServices::Add<ResolutionManager>("ResolutionManager");
    SceneServices::Add<GameBootstrap>("GameBootstrap");
    SceneServices::Add([](lumi::Scene& scene, lumi::Object&) {
        // The lookups run inside the builder, not during Register, so they search the scene that
        // is handed in. The features that add these five services therefore have to be registered
        // before this one.
        GameInitializer::Services services;
        services.timeManager = scene.FindFirst<TimeManager>();
        services.eventManager = scene.FindFirst<Lumivale::Events::EventManager>();
        services.saveSystem = scene.FindFirst<GameSaveSystem>();
        services.uiController = scene.FindFirst<UIController>();
        services.tapsellInitializer = scene.FindFirst<TapsellInitializer>();
        scene.CreateObject("GameInitializer")->AddComponent<GameInitializer>(services);
    });
}
