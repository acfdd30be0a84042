/*
 * Connects the home to the rest of the game: its asset kinds, its windows, its script steps and a
 * scene service. The service's callback creates one object that carries both the decoration
 * manager and the migration helper.
 */
#include "game/decoration/manager/DecorationFeature.h"

#include "game/board/assets/DataAssetKinds.h"
#include "game/board/assets/DataAssets.h"
#include "game/decoration/core/DecorationDefinition.h"
#include "game/decoration/core/RoomDefinition.h"
#include "game/decoration/home/HomeScriptSteps.h"
#include "game/decoration/home/HomeWindowTemplate.h"
#include "game/decoration/home/VisionBoardTemplate.h"
#include "game/decoration/manager/DataMigrationHelper.h"
#include "game/decoration/manager/DecorationManager.h"
#include "game/scene/GameWindowTemplates.h"
#include "game/scene/SceneServices.h"
#include "game/screens/windows/ScreenIds.h"

void DecorationFeature::Register() {
    DataAssetKinds::Register<DecorationDefinition>("DecorationDefinition");
    DataAssetKinds::Register<RoomDefinition>("RoomDefinition");
    // The rooms in load order (assets/Data/Home, by file name): Room01 first.
    SceneServices::Add([](lumi::Scene& scene, lumi::Object&) {
        lumi::Object* object = scene.CreateObject("DecorationManager");
        // Must come before the rooms are collected, since the manager gets its whole list of
        // definitions here and has no other way to receive more.
        DataAssets::EnsureLoaded();
        std::vector<const RoomDefinition*> rooms;
        for (const RoomDefinition* room : DataAssets::All<RoomDefinition>())
            rooms.push_back(room);
        object->AddComponent<DecorationManager>(std::move(rooms));
        // The flag is false by default and is read in the helper's Start, so it has to be set
        // before that runs.
        object->AddComponent<DataMigrationHelper>()->runMigrationOnStart = true;
    });
    GameWindowTemplates::Add(ScreenIds::HomeWindow, BuildHomeWindow);
    GameWindowTemplates::Add(ScreenIds::VisionBoardWindow, BuildVisionBoardWindow);
    HomeScriptSteps::Register();
}
