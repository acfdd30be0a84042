#pragma once

#include "engine/core/Ref.h"
#include "engine/window/WindowController.h"

namespace lumi {
class Button;
class CanvasGroup;
class Object;
}  // namespace lumi

class BoardManager;
class BoardView;
class InventoryManager;
class OrderManager;
class OrdersPanel;
class StatusBarUI;
class ToolBarUI;

// The main board window, opened once at the end of the start-up. Opening it (or its object
// starting, whichever comes first) wires the game together once: the status bar re-reads the
// progress, the board grid is built, and a saved game is applied to it, or, for a new player, the
// board view lays out the first board 0.1 s later and saves it 0.5 s after that; then the order
// side counts the board, draws the active orders and shows their cards; 0.1 s later the tutorial
// begins, for a new player behind the opening dialogue. The inventory and home buttons (on the
// toolbar) show only from their unlock levels on; a level-up the player left before it landed is
// announced again. The developer commands are public functions; runs started with --dev also
// reach them as "dev LABEL" script steps.
class MainWindowController : public lumi::WindowController {
public:
    // Set by the template; the board manager is the scene's when none is set.
    lumi::Ref<BoardView> boardView;
    lumi::Ref<BoardManager> boardManager;
    lumi::Ref<StatusBarUI> statusBar;
    lumi::Ref<ToolBarUI> toolBar;
    lumi::Ref<InventoryManager> inventoryManager;
    lumi::Ref<OrderManager> orderManager;
    lumi::Ref<OrdersPanel> ordersPanel;
    lumi::Ref<lumi::Button> homeButton;
    lumi::Ref<lumi::Button> inventoryButton;
    lumi::Ref<lumi::Object> seasonPassButton;  // the "SeasonPass" target; shown while a season runs
    lumi::Ref<lumi::CanvasGroup> homeButtonCanvasGroup;
    lumi::Ref<lumi::CanvasGroup> inventoryButtonCanvasGroup;
    int levelToUnlockInventory = 2;
    int levelToUnlockHome = 3;
    float openingDelay = 0.1f;
    static constexpr const char* kOpeningDialogue = "Merge_Beginning";
    static constexpr const char* kFirstTutorialStep = "intro_sequence_01";

    bool IsInitialized() const { return isInitialized; }
    void OnInitialize();
    void UpdateUIVisibilityForLevel(int currentLevel);
    void RestoreEnergy(int amount);
    // 0.1 s after the wiring: the opening dialogue for a new player, then the first tutorial step.
    void SetupFirstTimeBoard();

    // Developer commands.
    void TestAddCoins();
    void TestAddGems();
    void TestAddXP();
    void TestRestoreEnergy();
    void ResetPlayerProgress();
    void ForceSaveGame();
    void ForceLoadGame();
    void DeleteSaveFile();
    void TestLevelUp();
    void DebugSimulateFirstTimePlayer();
    void DebugTestInventoryUnlock();
    void DebugTestHomeUnlock();
    void DebugShowWelcomeDialogue();
    // Offers the commands above under their labels ("Force Save Game", ...) to DevCommands.
    void RegisterDevCommands();

protected:
    void Start() override;
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnGameLoaded();
    void OnLoadFailed(const std::string& reason);
    // Alpha, touches and interaction of one level-gated button.
    static void SetButtonUnlocked(lumi::CanvasGroup& group, bool unlocked);

    bool isInitialized = false;
};
