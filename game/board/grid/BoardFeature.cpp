/*
 * Register builds no board itself: it hands over a callback that builds the board manager for the
 * scene it receives.
 */
#include "game/board/grid/BoardFeature.h"

#include "game/board/grid/BoardSaveSection.h"
#include "game/board/grid/BoardSceneSetup.h"
#include "game/board/grid/BoardScriptSteps.h"
#include "game/scene/SceneServices.h"

void BoardFeature::Register() {
    SceneServices::Add([](lumi::Scene& scene, lumi::Object&) { BuildBoardManager(scene); });
    SaveSections::Add<BoardSaveSection>();
    BoardScriptSteps::Register();
}
