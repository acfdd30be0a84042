/*
 * Connects the tutorial to asset loading, scene set-up and the window templates in one call.
 */
#include "game/screens/tutorial/TutorialFeature.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/board/assets/DataAssetKinds.h"
#include "game/board/assets/DataAssets.h"
#include "game/scene/SceneServices.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/screens/tutorial/TutorialStep.h"
#include "game/screens/tutorial/TutorialWindowTemplates.h"

void TutorialFeature::Register() {
    DataAssetKinds::Register<TutorialSequences>("TutorialSequences");
    SceneServices::Add([](lumi::Scene& scene, lumi::Object&) {
        auto* tutorial = scene.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
        // The manager gets its own copy, which must be in place before its Start builds the step
        // table; without the asset the list stays empty and no step runs.
        if (const auto* content = DataAssets::Find<TutorialSequences>("TutorialSequences"))
            tutorial->tutorialSequences = content->tutorialSequences;
    });
    TutorialWindowTemplates::Register();
}
