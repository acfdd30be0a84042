/*
 * Brings the opened main window to life and keeps it in step with the player's progress. Start and
 * OnPropertiesSet both lead to OnInitialize, and isInitialized lets only the first of them do the
 * wiring. After that, signals drive the window: a loaded save refreshes the status bar, the order
 * cards and the gated buttons, and a level signal refreshes the buttons alone. Work that must wait
 * for the window goes through DelayedCalls. The developer commands at the end are thin calls into
 * PlayerProgress, GameSaveSystem and the board.
 */
#include "game/screens/main/MainWindowController.h"

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/board/GameSignals.h"
#include "game/board/firstboard/SimpleBoardInitializer.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardView.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/InventoryManager.h"
#include "game/orders/OrderManager.h"
#include "game/orders/cards/OrdersPanel.h"
#include "game/orders/dialogue/DialogueCache.h"
#include "game/orders/dialogue/DialogueWindowProps.h"
#include "game/scene/DevCommands.h"
#include "game/screens/hud/StatusBarUI.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/storage/save/GameSaveSystem.h"
#include "game/storage/save/GameSaveSystemSignals.h"
#include "game/storage/save/Transaction.h"

using lumi::Log;
using lumi::Signals;

// Properties may arrive before or after Start. Testing the flag here lets the later of the two
// pass quietly instead of logging the warning in OnInitialize.
void MainWindowController::OnPropertiesSet() {
    if (!isInitialized)
        OnInitialize();
}

void MainWindowController::Start() {
    // The registry and both buttons are optional; a missing one just leaves its target name
    // unregistered.
    if (UITargetRegistry* targets = UITargetRegistry::Instance()) {
        if (homeButton)
            targets->RegisterTarget("HomeButton", &homeButton->GetObject());
        if (inventoryButton)
            targets->RegisterTarget("InventoryButton", &inventoryButton->GetObject());
    }
    // Subscribing comes before the wiring below, so signals raised during it already reach this
    // window. When OnPropertiesSet has done the wiring first, those signals were missed, and the
    // direct button update in OnInitialize covers that case.
    AddSignalListeners();
    if (lumi::Application::IsDevMode())
        RegisterDevCommands();
    if (!isInitialized)
        OnInitialize();
}

void MainWindowController::AddSignalListeners() {
    listening = true;
    // The window pointer is both captured by the lambda and used as the key for removal. A signal
    // added here needs its matching line in RemoveListeners, or its lambda could run on a
    // destroyed window.
    Signals::Get<GameLoadedSignal>().AddListener(this, [this] { OnGameLoaded(); });
    Signals::Get<LoadFailedSignal>().AddListener(this,
                                                 [this](const std::string& reason) { OnLoadFailed(reason); });
    Signals::Get<GameSignals::PlayerLevelUpSignal>().AddListener(this, [this](int level) {
        Log::Info(lumi::Format("MainWindowController: Player leveled up to {0}", level));
        UpdateUIVisibilityForLevel(level);
    });
    // The second value of the signal is not used. A level change may raise this signal and the
    // level-up one; the button update depends only on the level passed in, so running it twice
    // gives the same result.
    Signals::Get<GameSignals::LevelChangedSignal>().AddListener(this, [this](int level, int) {
        Log::Info(lumi::Format("MainWindowController: Level changed to {0}", level));
        UpdateUIVisibilityForLevel(level);
    });
}

void MainWindowController::RemoveListeners() {
    // A window that is torn down before Start has subscribed has nothing to remove.
    if (!listening)
        return;
    Signals::Get<GameLoadedSignal>().RemoveListener(this);
    Signals::Get<LoadFailedSignal>().RemoveListener(this);
    Signals::Get<GameSignals::PlayerLevelUpSignal>().RemoveListener(this);
    Signals::Get<GameSignals::LevelChangedSignal>().RemoveListener(this);
}

// The order of the wiring matters: the grid must exist before the saved board is applied to it.
void MainWindowController::OnInitialize() {
    if (isInitialized) {
        Log::Warning("MainWindowController already initialized!");
        return;
    }
    if (statusBar)
        Signals::Get<GameSignals::StatusBarUpdateSignal>().Dispatch();
    else
        Log::Warning("StatusBar is missing - player progress will not be displayed");
    Log::Info("Initializing MainWindowController...");

    // The template may leave the manager unset; the scene's instance then takes its place. Without
    // either, the grid is not built but the rest of the wiring goes on.
    if (!boardManager)
        boardManager = BoardManager::Instance();
    if (boardView && boardManager) {
        // The manager gets its link to the view first, so that it is in place while Initialize
        // builds the grid.
        boardManager->boardView = boardView;
        // Builds the grid, then waits for the saved board or schedules the first board.
        boardView->Initialize(boardManager.Get());
    }
    // Save data that was read before this window existed waits in a buffer. It can be applied only
    // now that the cells are there.
    GameSaveSystem* saves = GameSaveSystem::Instance();
    if (saves && saves->HasBufferedSaveData())
        saves->InitializeBoard();
    // Inventory, then orders, then cards: the panel is handed the order manager, so that one must
    // be initialized before it.
    if (inventoryManager)
        inventoryManager->Initialize();
    if (orderManager)
        orderManager->Initialize();
    if (ordersPanel)
        ordersPanel->Initialize(orderManager.Get());

    Signals::Get<GameSignals::InventoryRefreshedSignal>().Dispatch();
    isInitialized = true;
    // No level signal need fire on opening, so the buttons get their first state from the current
    // level here.
    UpdateUIVisibilityForLevel(PlayerProgress::Level());
    Log::Info("MainWindowController initialized successfully");

    // The delayed call holds a Ref instead of the bare pointer, so it can tell whether the window
    // still exists when the delay ends.
    lumi::Ref<MainWindowController> self(this);
    // A level-up the last run left pending opens once the main window is on screen, so that it
    // stands above it and not under the board.
    lumi::DelayedCalls::After(0, [] { PlayerProgress::ResumePendingLevelUp(); }, &GetObject());
    lumi::DelayedCalls::After(
        openingDelay,
        [self] {
            if (self)
                self->SetupFirstTimeBoard();
        },
        &GetObject());
}

// A player who has completed at most one tutorial step counts as new: the tutorial starts
// afresh behind the opening dialogue. The first step is asked for at every start until it is done.
void MainWindowController::SetupFirstTimeBoard() {
    // Without a tutorial manager the opening dialogue is skipped too, not just the tutorial step.
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial)
        return;
    if (tutorial->GetCompletedSteps().size() <= 1) {
        // The reset comes before the check at the end. With the first step as the only completed
        // one, the size is 1, the progress is cleared, and that step is then triggered again; with
        // two or more completed steps nothing is cleared.
        tutorial->ResetAllProgress();
        // A conversation that cannot be found drops only the dialogue; the first step is still
        // triggered below.
        if (ConversationPtr opening = DialogueCache::GetConversation(kOpeningDialogue))
            Signals::Get<GameSignals::OpenDialogueWindowSignal>().Dispatch(
                std::make_shared<DialogueWindowProps>(opening));
    }
    if (!tutorial->IsStepCompleted(kFirstTutorialStep))
        tutorial->ManuallyTriggerStep(kFirstTutorialStep);
}

// Refreshes what shows loaded data. The board is not rebuilt here.
void MainWindowController::OnGameLoaded() {
    Log::Info("Game data loaded successfully!");
    if (statusBar)
        Signals::Get<GameSignals::StatusBarUpdateSignal>().Dispatch();
    if (ordersPanel)
        ordersPanel->UpdateOrderProgress();
    UpdateUIVisibilityForLevel(PlayerProgress::Level());
}

void MainWindowController::OnLoadFailed(const std::string& reason) {
    Log::Warning("Failed to load game data: " + reason);
    Log::Info("Treating as first time player due to load failure");
}

// ---- Level-gated buttons

void MainWindowController::UpdateUIVisibilityForLevel(int currentLevel) {
    // One row per gated button. A further gated button needs only a row here, with its group and
    // unlock level.
    struct Gate {
        lumi::Button* button;
        lumi::CanvasGroup* group;
        int unlockLevel;
        const char* name;
    };
    const Gate gates[] = {
        {inventoryButton.Get(), inventoryButtonCanvasGroup.Get(), levelToUnlockInventory, "Inventory"},
        {homeButton.Get(), homeButtonCanvasGroup.Get(), levelToUnlockHome, "Home"},
    };
    for (const Gate& gate : gates) {
        // The group does the hiding, so a button without one keeps its look at every level and is
        // reported. A row with neither button nor group is passed over silently.
        if (!gate.group) {
            if (gate.button)
                Log::Warning(std::string(gate.name) + " button's canvas group is not assigned");
            continue;
        }
        // The unlock level itself counts as unlocked. With the defaults 2 and 3, a player at level
        // 2 sees the inventory button (2 >= 2) but not the home button (2 >= 3 fails). A drop in
        // level hides a button again.
        const bool unlocked = currentLevel >= gate.unlockLevel;
        SetButtonUnlocked(*gate.group, unlocked);
        Log::Info(lumi::Format(
            unlocked ? "{0} button unlocked at level {1}" : "{0} button locked (requires level {1})",
            gate.name, gate.unlockLevel));
    }
}

// The object stays active and only its group changes. The three settings must move together: with
// alpha alone, an invisible button would still take touches.
void MainWindowController::SetButtonUnlocked(lumi::CanvasGroup& group, bool unlocked) {
    group.SetAlpha(unlocked ? 1.f : 0.f);
    group.SetBlocksRaycasts(unlocked);
    group.SetInteractable(unlocked);
}

void MainWindowController::RestoreEnergy(int amount) {
    PlayerProgress::AddEnergy(amount);
    // Sent after the energy has been added, so listeners that read the progress find the new
    // amount.
    Signals::Get<GameSignals::StatusBarAnimateSignal>().Dispatch("energy");
}

// ---- Developer commands

void MainWindowController::TestAddCoins() {
    // Coins and gems are granted inside a named Transaction, while the XP and energy commands call
    // PlayerProgress directly.
    Transaction::Run("test coins", [] { PlayerProgress::AddCoins(100); });
}

void MainWindowController::TestAddGems() {
    Transaction::Run("test gems", [] { PlayerProgress::AddGems(10); });
}

void MainWindowController::TestAddXP() {
    PlayerProgress::AddXP(50);
}

void MainWindowController::TestRestoreEnergy() {
    RestoreEnergy(25);
}

void MainWindowController::ResetPlayerProgress() {
    PlayerProgress::ResetProgress();
}

void MainWindowController::ForceSaveGame() {
    if (GameSaveSystem* saves = GameSaveSystem::Instance())
        saves->ForceSave();
}

void MainWindowController::ForceLoadGame() {
    if (GameSaveSystem* saves = GameSaveSystem::Instance())
        saves->ForceLoad();
}

void MainWindowController::DeleteSaveFile() {
    if (GameSaveSystem* saves = GameSaveSystem::Instance())
        saves->DeleteSaveFile();
}

void MainWindowController::TestLevelUp() {
    // Adds a flat 1000 XP and does not set a level, so the number of levels gained depends on the
    // player's XP and the level thresholds.
    PlayerProgress::AddXP(1000);
}

// Replays only the board's part of a first start. The save goes before the board is set up again,
// and isInitialized stays true, so the order side and the delayed opening dialogue are not run
// again from here.
void MainWindowController::DebugSimulateFirstTimePlayer() {
    DeleteSaveFile();
    if (boardView) {
        boardView->ResetBoard();
        if (boardManager)
            boardView->Initialize(boardManager.Get());
    }
}

void MainWindowController::DebugTestInventoryUnlock() {
    const int level = PlayerProgress::Level();
    if (level >= levelToUnlockInventory) {
        Log::Info(lumi::Format("Already at level {0}, inventory already unlocked", level));
        return;
    }
    Log::Info(lumi::Format("Current level {0} < {1}, leveling up...", level, levelToUnlockInventory));
    // Grants the XP for one level. From level 1 that reaches the default threshold of 2; a higher
    // threshold would take several runs of the command.
    PlayerProgress::AddXP(PlayerProgress::XPNeededForNextLevel());
}

// One grant up to the home's threshold: a single level-up to that level is then pending, and the
// button unlocks at once on the level-up signal.
void MainWindowController::DebugTestHomeUnlock() {
    const int level = PlayerProgress::Level();
    if (level >= levelToUnlockHome) {
        Log::Info(lumi::Format("Already at level {0}, home button already unlocked", level));
        return;
    }
    Log::Info(lumi::Format("Current level {0} < {1}, leveling up to {2}...", level, levelToUnlockHome,
                           levelToUnlockHome));
    // Both values are running totals, so the difference is the exact grant. If the home level
    // required 300 XP and the player had 120, 180 would be added. Zero or less adds nothing.
    const int missing = PlayerProgress::GetXPRequiredForLevel(levelToUnlockHome) - PlayerProgress::XP();
    if (missing > 0)
        PlayerProgress::AddXP(missing);
}

void MainWindowController::DebugShowWelcomeDialogue() {
    // The initializer is looked up on the board's own object. Without a board or that component
    // the command does nothing.
    if (auto* initializer =
            boardView ? boardView->GetObject().GetComponent<SimpleBoardInitializer>() : nullptr)
        initializer->ShowWelcomeDialogue();
}

void MainWindowController::RegisterDevCommands() {
    // Ties a member function to this window, so each line below only pairs a label with a command.
    // Scripts call the commands by these labels, so changing a label breaks the scripts that use
    // it.
    auto bind = [this](void (MainWindowController::*command)()) { return DevCommands::Bound(this, command); };
    DevCommands::Register("Test Add Coins", bind(&MainWindowController::TestAddCoins));
    DevCommands::Register("Test Add Gems", bind(&MainWindowController::TestAddGems));
    DevCommands::Register("Test Add XP", bind(&MainWindowController::TestAddXP));
    DevCommands::Register("Test Restore Energy", bind(&MainWindowController::TestRestoreEnergy));
    DevCommands::Register("Reset Player Progress", bind(&MainWindowController::ResetPlayerProgress));
    DevCommands::Register("Force Save Game", bind(&MainWindowController::ForceSaveGame));
    DevCommands::Register("Force Load Game", bind(&MainWindowController::ForceLoadGame));
    DevCommands::Register("Delete Save File", bind(&MainWindowController::DeleteSaveFile));
    DevCommands::Register("TestLevelUp", bind(&MainWindowController::TestLevelUp));
    DevCommands::Register("Debug: Simulate First Time Player",
                          bind(&MainWindowController::DebugSimulateFirstTimePlayer));
    DevCommands::Register("Debug: Test Inventory Button Unlock",
                          bind(&MainWindowController::DebugTestInventoryUnlock));
    DevCommands::Register("Debug: Test Home Button Unlock", bind(&MainWindowController::DebugTestHomeUnlock));
    DevCommands::Register("Debug: Show Welcome Dialogue",
                          bind(&MainWindowController::DebugShowWelcomeDialogue));
}
