/*
 * Puts the save system in the scene services under its name.
 */
#include "game/storage/save/SaveFeature.h"

#include "game/scene/SceneServices.h"
#include "game/storage/save/GameSaveSystem.h"

void SaveFeature::Register() {
    SceneServices::Add<GameSaveSystem>("GameSaveSystem");
}
