// The scene the game starts in: the canvas with the window frame, then the service objects (time
// service, audio, save system, decoration manager, event manager, the UI target registry, window
// controller, ad starter and ad manager, resolution, bootstrap and, last, the start-up
// controller, which runs the start-up when the first frame starts).
#include <string>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/GameHook.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/WindowFrameSettings.h"
#include "game/Decoration/Manager/DecorationManager.h"
#include "game/Events/Managers/EventManager.h"
#include "game/Shop/Manager/AdManager.h"
#include "game/Shop/Manager/TapsellInitializer.h"
#include "game/board/AudioManager.h"
#include "game/board/BoardSceneSetup.h"
#include "game/board/DataAssets.h"
#include "game/board/GameBootstrap.h"
#include "game/board/GameInitializer.h"
#include "game/board/ResolutionManager.h"
#include "game/board/TimeManager.h"
#include "game/effects/EffectDatabase.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/screens/DevCommands.h"
#include "game/screens/TooltipManager.h"
#include "game/screens/UIController.h"
#include "game/screens/UITargetRegistry.h"
#include "game/storage/GameSaveSystem.h"

namespace {

template <class T, class... Args>
T* AddService(lumi::Scene& scene, const std::string& name, Args&&... args) {
    return scene.CreateObject(name)->AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace

void lumi::BuildGameScene(lumi::Scene& scene) {
    GameWindowTemplates::Register();
    if (lumi::Application::IsDevMode())
        DevCommands::RegisterScriptStep();
    lumi::Object* canvas = scene.CreateObject("Canvas");
    canvas->Rect().Stretch();
    canvas->AddComponent<lumi::Canvas>();

    GameInitializer::Services services;
    services.timeManager = AddService<TimeManager>(scene, "TimeManager");
    AddService<AudioManager>(scene, "AudioManager");
    services.saveSystem = AddService<GameSaveSystem>(scene, "GameSaveSystem");
    services.saveSystem->effectDatabase = DataAssets::Find<EffectDatabase>("EffectDatabase");
    AddService<DecorationManager>(scene, "DecorationManager");
    services.eventManager = AddService<Lumivale::Events::EventManager>(scene, "EventManager");
    AddService<UITargetRegistry>(scene, "UITargetRegistry");
    AddService<TooltipManager>(scene, "TooltipManager");
    services.uiController = AddService<UIController>(
        scene, "UIController", lumi::WindowFrameSettings{GameWindowTemplates::WindowIds()}, *canvas);
    lumi::Object* ads = scene.CreateObject("Ads");
    ads->AddComponent<AdManager>();
    services.tapsellInitializer = ads->AddComponent<TapsellInitializer>();
    BuildBoardManager(scene);
    AddService<ResolutionManager>(scene, "ResolutionManager");
    AddService<GameBootstrap>(scene, "GameBootstrap");
    AddService<GameInitializer>(scene, "GameInitializer", services);
}
