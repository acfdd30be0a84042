/*
 * Stands up a game run inside one scene and drives it frame by frame. The constructor resets the
 * process-wide stores and creates the services before the board manager and window; Start then
 * fills them and runs the first frame, so it comes before any spawning or waiting. Step and Wait
 * both end in scene.Step, but only Wait advances the wall clock itself.
 */
#include "tests/game/support/GameRun.h"

#include "engine/clock/Clock.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardSceneSetup.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/time/TimeManager.h"
#include "game/orders/OrderDatabase.h"
#include "game/orders/rewards/RewardTemplates.h"
#include "game/scene/DevCommands.h"
#include "game/screens/main/MainWindowController.h"
#include "game/screens/main/MainWindowTemplate.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/screens/tutorial/TutorialStep.h"
#include "game/board/assets/DataAssets.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/storage/inventory/InventorySystem.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "game/storage/save/GameSaveSystem.h"

namespace save_test {

GameRun::GameRun(bool withMainWindow) {
    PlayerProgress::ResetForTests();
    InventorySystem::ResetForTests();
    OrderDatabase::ResetForTests();
    time = scene.CreateObject("TimeManager")->AddComponent<TimeManager>();
    saves = scene.CreateObject("GameSaveSystem")->AddComponent<GameSaveSystem>();
    scene.CreateObject("UITargetRegistry")->AddComponent<UITargetRegistry>();
    rewards = BuildRewardManager(scene);
    tutorial = scene.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
    if (const auto* content = DataAssets::Find<TutorialSequences>("TutorialSequences"))
        tutorial->tutorialSequences = content->tutorialSequences;
    manager = BuildBoardManager(scene);
    // An early return leaves window, view and prizes null, which is why Start tests view before
    // using it.
    if (!withMainWindow)
        return;
    lumi::Object* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<lumi::Canvas>();
    lumi::Object* root = BuildMainWindow(*canvas);
    window = root->GetComponent<MainWindowController>();
    view = window->boardView.Get();
    prizes = PrizeQueue::Instance();
}

// The body runs before the scene member is destroyed, so listeners and stores are cleared while
// the scene's objects still exist.
GameRun::~GameRun() {
    DevCommands::Clear();
    lumi::Signals::ClearAll();
    PlayerProgress::ResetForTests();
    InventorySystem::ResetForTests();
    OrderDatabase::ResetForTests();
}

void GameRun::Start(bool firstBoard) {
    PlayerProgress::Initialize();
    ItemDatabase::Initialize();
    time->Initialize();
    saves->LoadGame();
    // Replaced ahead of the first frame, because that frame is when the window wires itself and a
    // later change could come after the board was filled.
    if (view && !firstBoard)
        view->boardInitializer = [](BoardManager&) {};
    Step();
}

void GameRun::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        scene.Step(1 / 60.f);
}

void GameRun::Wait(float seconds, float frame) {
    // Half a frame of slack rounds to the nearest whole frame and absorbs float drift: 0.6 s at
    // 0.25 gives two frames, since 0.5 + 0.125 is not below 0.6.
    for (float done = 0; done + frame / 2 < seconds; done += frame) {
        lumi::Clock::Advance(frame);
        scene.Step(frame);
    }
}

ItemControllerBase* GameRun::Spawn(const std::string& itemId, GridPos cell) {
    return manager->SpawnItem(ItemDatabase::GetItem(itemId), cell);
}

ItemControllerBase* GameRun::ItemAt(GridPos cell) const {
    return manager->GetItemAtPosition(cell);
}

int GameRun::ItemCount() const {
    return static_cast<int>(manager->GetAllItems().size());
}

}  // namespace save_test
