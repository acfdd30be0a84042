/*
 * Adds the player's progress to the registered sections of the save file.
 */
#include "game/board/progress/PlayerProgressFeature.h"

#include "game/board/progress/PlayerProgressSaveSection.h"

void PlayerProgressFeature::Register() {
    SaveSections::Add<PlayerProgressSaveSection>();
}
