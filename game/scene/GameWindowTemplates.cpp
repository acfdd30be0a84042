#include "game/scene/GameWindowTemplates.h"

#include "engine/window/WindowTemplates.h"
#include "game/screens/loading/LoadingWindowTemplate.h"
#include "game/screens/main/MainWindowTemplate.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/storage/inventory/InventoryTemplates.h"

std::vector<std::string> GameWindowTemplates::WindowIds() {
    std::vector<std::string> ids = {
        ScreenIds::MainWindow,         ScreenIds::InfoItemWindow,
        ScreenIds::InventoryWindow,    ScreenIds::DialogueWindow,
        ScreenIds::LevelUpWindow,      ScreenIds::HomeWindow,
        ScreenIds::DailyRewardWindow,  ScreenIds::RelationshipGiftWindow,
        ScreenIds::SeasonPassWindow,   ScreenIds::LoadingWindow,
        ScreenIds::ShopWindow,         ScreenIds::VisionBoardWindow,
        ScreenIds::WordGuessingWindow, ScreenIds::DailyAdRewardWindow,
        ScreenIds::OutOfEnergyWindow,
    };
    ids.insert(ids.end(), ScreenIds::TutorialWindows.begin(), ScreenIds::TutorialWindows.end());
    return ids;
}

void GameWindowTemplates::Register() {
    for (const std::string& id : WindowIds())
        lumi::WindowTemplates::Register(id, lumi::WindowTemplates::EmptyWindow);
    lumi::WindowTemplates::Register(ScreenIds::MainWindow, BuildMainWindow);
    lumi::WindowTemplates::Register(ScreenIds::LoadingWindow, BuildLoadingWindow);
    lumi::WindowTemplates::Register(ScreenIds::InventoryWindow, InventoryTemplates::Window);
}
