// The scene the game starts in: the canvas, then every feature's service objects in the order of
// the feature list (Features.cpp), the start-up sequence last; it runs the start-up when the
// first frame starts. Runs started with --dev also get the "dev" script step. The data assets,
// which the services are built with, begin to load while the window opens.
#include "engine/app/Application.h"
#include "engine/app/GameHook.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/assets/DataAssets.h"
#include "game/scene/DevCommands.h"
#include "game/scene/Features.h"
#include "game/scene/SceneServices.h"

void lumi::PrepareGame() {
    Features::EnsureRegistered();
    DataAssets::LoadInBackground();
}

void lumi::BuildGameScene(lumi::Scene& scene) {
    if (lumi::Application::IsDevMode())
        DevCommands::RegisterScriptStep();
    lumi::Object* canvas = scene.CreateObject("Canvas");
    canvas->Rect().Stretch();
    canvas->AddComponent<lumi::Canvas>();
    SceneServices::BuildAll(scene, *canvas);
}
