/*
 * Ties the loading window's screen id to BuildLoadingWindow in the game's window templates.
 */
#include "game/screens/loading/LoadingWindowFeature.h"

#include "game/scene/GameWindowTemplates.h"
#include "game/screens/loading/LoadingWindowTemplate.h"
#include "game/screens/windows/ScreenIds.h"

void LoadingWindowFeature::Register() {
    GameWindowTemplates::Add(ScreenIds::LoadingWindow, BuildLoadingWindow);
}
