/*
 * Finds the two ends of the drag, the first generator on the board and the registered inventory
 * button, and offers them to the base window through FirstTarget and SecondTarget. The inventory
 * signal stops the motion and starts a delayed routine, which records the game state and then
 * sends the completion. The handler and the routine share _tutorialCompleted, so a step that is
 * already done is not completed again.
 */
#include "game/screens/tutorial/InventoryTutorialWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/routine/Waits.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "game/board/GameSignals.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/screens/tutorial/TutorialBoardScan.h"
#include "game/screens/tutorial/TutorialManager.h"
#include "game/screens/ui/UITargetRegistry.h"

using lumi::Log;

InventoryTutorialWindow::InventoryTutorialWindow()
    : DragTutorialWindow("InventoryTutorialWindow", "Drag items to your inventory!") {}

void InventoryTutorialWindow::AddListeners() {
    DragTutorialWindow::AddListeners();
    // Registered under this, the same key RemoveListeners uses to take it off. The handler gets no
    // item, so it cannot tell which one moved or in which direction.
    lumi::Signals::Get<GameSignals::InventorySystemChangedSignal>().AddListener(this,
                                                                               [this] { OnItemMovedToInventory(); });
}

void InventoryTutorialWindow::RemoveListeners() {
    DragTutorialWindow::RemoveListeners();
    lumi::Signals::Get<GameSignals::InventorySystemChangedSignal>().RemoveListener(this);
}

void InventoryTutorialWindow::FindTarget() {
    FindTargetItem();
    FindInventoryButton();
}

lumi::Object* InventoryTutorialWindow::FirstTarget() const {
    return _targetItem ? &_targetItem->GetObject() : nullptr;
}

void InventoryTutorialWindow::FindTargetItem() {
    // Cleared first, so a failed search leaves FirstTarget null and not on an item from an earlier
    // search.
    _targetItem.Reset();
    if (!TutorialBoardReady()) {
        Log::Warning("InventoryTutorialWindow: BoardManager or boardView is null!");
        return;
    }
    for (ItemControllerBase* item : TutorialBoardScan()) {
        if (const ItemData* data = item->GetItemData(); data && data->isGenerator) {
            _targetItem = item;
            Log::Info("InventoryTutorialWindow: item found!");
            return;
        }
    }
}

void InventoryTutorialWindow::FindInventoryButton() {
    _inventoryButtonTransform.Reset();
    _inventoryButton.Reset();
    const UITargetRegistry* targets = UITargetRegistry::Instance();
    if (!targets) {
        Log::Error("InventoryTutorialWindow: UITargetRegistry not found!");
        return;
    }
    lumi::Object* target = nullptr;
    if (!targets->TryGetTarget(_inventoryButtonKey, target)) {
        Log::Warning("InventoryTutorialWindow: Inventory button not found with key '" + _inventoryButtonKey + "'");
        return;
    }
    _inventoryButtonTransform = target;
    // The hole needs only the object: without a Button component the target still counts as found,
    // just without the log line below.
    _inventoryButton = target->GetComponent<lumi::Button>();
    if (_inventoryButton)
        Log::Info("InventoryTutorialWindow: Found inventory button successfully");
}

void InventoryTutorialWindow::OnItemMovedToInventory() {
    if (!IsActiveAndEnabled() || _tutorialCompleted)
        return;
    StopHandAnimation();
    StopHolePulse();
    // The flag is not set yet at this point, so two changes within 0.5 s start two routines; the
    // first to wake completes the step and the other ends at its own check.
    StartRoutine(CompleteTutorialDelayed());
}

lumi::Routine InventoryTutorialWindow::CompleteTutorialDelayed() {
    co_await lumi::WaitForSeconds(0.5f);
    if (_tutorialCompleted)
        co_return;
    _tutorialCompleted = true;
    Log::Info("InventoryTutorialWindow: Tutorial completed");
    // Recorded before the completion is sent, so code reacting to the completion can already read
    // the state.
    if (TutorialManager* tutorial = TutorialManager::Instance())
        tutorial->SetGameState("InventoryTutorialWindow", true);
    SendCompletion();
}
