/*
 * Enters the dialogue's parts in the registries for data assets, scene services, window templates
 * and save sections. The manager itself is made by the scene service, for the scene it is run on.
 */
#include "game/orders/dialogue/DialogueFeature.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/board/assets/DataAssetKinds.h"
#include "game/orders/dialogue/DialogueManager.h"
#include "game/orders/dialogue/DialogueRewardsSaveSection.h"
#include "game/orders/dialogue/DialogueSettings.h"
#include "game/orders/dialogue/DialogueWindowTemplate.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/scene/SceneServices.h"
#include "game/screens/windows/ScreenIds.h"

void DialogueFeature::Register() {
    DataAssetKinds::Register<DialogueSettings>("DialogueSettings");
    SceneServices::Add([](lumi::Scene& scene, lumi::Object&) {
        auto* manager = scene.CreateObject("DialogueManager")->AddComponent<DialogueManager>();
        // Read when the manager is made and copied into it, so a later change to the settings does
        // not reach a living manager.
        const DialogueSettings& settings = DialogueSettings::Current();
        manager->textSpeed = settings.textSpeed;
        manager->skipTypingOnClick = settings.skipTypingOnClick;
    });
    GameWindowTemplates::Add(ScreenIds::DialogueWindow, DialogueWindowTemplate::Build);
    SaveSections::Add<DialogueRewardsSaveSection>();
}
