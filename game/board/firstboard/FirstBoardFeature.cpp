/*
 * Ties the kind name "FirstBoardConfig" to the class that reads such assets.
 */
#include "game/board/firstboard/FirstBoardFeature.h"

#include "game/board/assets/DataAssetKinds.h"
#include "game/board/firstboard/FirstBoardConfig.h"

void FirstBoardFeature::Register() {
    DataAssetKinds::Register<FirstBoardConfig>("FirstBoardConfig");
}
