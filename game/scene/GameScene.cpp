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
#include "game/board/audio/AudioManager.h"
#include "game/board/grid/BoardSceneSetup.h"
#include "game/board/startup/GameBootstrap.h"
#include "game/board/startup/GameInitializer.h"
#include "game/board/startup/ResolutionManager.h"
#include "game/board/time/TimeManager.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/events/managers/EventManager.h"
#include "game/scene/DevCommands.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/screens/tooltips/TooltipManager.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/screens/windows/UIController.h"
#include "game/shop/ads/AdManager.h"
#include "game/shop/ads/TapsellInitializer.h"
#include "game/storage/save/GameSaveSystem.h"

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
