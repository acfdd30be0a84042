/*
 * Adds a scene service that registers the window templates and then creates the UIController, with
 * the canvas as its frame parent.
 */
#include "game/screens/windows/WindowsFeature.h"

#include "engine/window/WindowFrameSettings.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/scene/SceneServices.h"
#include "game/screens/windows/UIController.h"

void WindowsFeature::Register() {
    SceneServices::Add([](lumi::Scene& scene, lumi::Object& canvas) {
        // Runs before WindowIds() is read for the frame settings.
        GameWindowTemplates::Register();
        scene.CreateObject("UIController")
            ->AddComponent<UIController>(lumi::WindowFrameSettings{GameWindowTemplates::WindowIds()}, canvas);
    });
}
