/*
 * Ties the main window's screen id to BuildMainWindow, the function that builds it.
 */
#include "game/screens/main/MainWindowFeature.h"

#include "game/scene/GameWindowTemplates.h"
#include "game/screens/main/MainWindowTemplate.h"
#include "game/screens/windows/ScreenIds.h"

void MainWindowFeature::Register() {
    GameWindowTemplates::Add(ScreenIds::MainWindow, BuildMainWindow);
}
