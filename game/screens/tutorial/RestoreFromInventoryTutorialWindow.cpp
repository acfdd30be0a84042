#include "game/screens/tutorial/RestoreFromInventoryTutorialWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "game/board/GameSignals.h"
#include "game/screens/ui/UITargetRegistry.h"

using lumi::Log;

RestoreFromInventoryTutorialWindow::RestoreFromInventoryTutorialWindow()
    : TutorialWindowBase("RestoreFromInventoryTutorialWindow", "Tap an item to restore it to the board!") {}

void RestoreFromInventoryTutorialWindow::AddListeners() {
    TutorialWindowBase::AddListeners();
    lumi::Signals::Get<GameSignals::InventorySystemChangedSignal>().AddListener(this,
                                                                               [this] { OnItemRestoredToBoard(); });
}

void RestoreFromInventoryTutorialWindow::RemoveListeners() {
    TutorialWindowBase::RemoveListeners();
    lumi::Signals::Get<GameSignals::InventorySystemChangedSignal>().RemoveListener(this);
}

void RestoreFromInventoryTutorialWindow::FindTarget() {
    _inventoryItemTransform.Reset();
    const UITargetRegistry* targets = UITargetRegistry::Instance();
    if (!targets) {
        Log::Error("RestoreFromInventoryTutorialWindow: UITargetRegistry not found!");
        return;
    }
    lumi::Object* target = nullptr;
    if (!targets->TryGetTarget(_inventoryItemKey, target)) {
        Log::Warning("RestoreFromInventoryTutorialWindow: Inventory item not found with key '" + _inventoryItemKey +
                     "'");
        return;
    }
    _inventoryItemTransform = target;
    Log::Info("RestoreFromInventoryTutorialWindow: Found inventory item to highlight");
}

void RestoreFromInventoryTutorialWindow::OnItemRestoredToBoard() {
    if (!IsActiveAndEnabled() || _tutorialCompleted)
        return;
    _tutorialCompleted = true;
    StopHandAnimation();
    StopHolePulse();
    Log::Info("RestoreFromInventoryTutorialWindow: Tutorial completed");
    StartRoutine(SendCompletionAfter(0.5f));
}
