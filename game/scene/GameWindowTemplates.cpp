#include "game/scene/GameWindowTemplates.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/WindowTemplates.h"
#include "game/board/BoardTemplates.h"
#include "game/scene/LoadingWindowTemplate.h"
#include "game/screens/MainWindowController.h"
#include "game/screens/ScreenIds.h"
#include "game/screens/StatusBarTemplate.h"

namespace {

lumi::Object* BuildMainWindow(lumi::Object& parent) {
    lumi::Object* root = parent.CreateChild(ScreenIds::MainWindow);
    root->Rect().Stretch();
    root->AddComponent<lumi::Image>()->SetColor(lumi::Color::FromHex("#f4ead8"));
    root->AddComponent<MainWindowController>();
    BoardTemplates::Board(*root);
    BuildStatusBar(*root);
    return root;
}

}  // namespace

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
}
