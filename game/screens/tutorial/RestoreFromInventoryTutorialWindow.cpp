/*
 * Spotlights the registered inventory place and completes once the stored items change. FindTarget
 * keeps only the place's object, which serves both as the hole's target and as the starting point
 * for finding the panel that the instruction text must not cover. The inventory signal leads to
 * OnItemRestoredToBoard, which marks the step done, stops the motion and sends the completion
 * after a delay.
 */
#include "game/screens/tutorial/RestoreFromInventoryTutorialWindow.h"

#include "engine/core/Log.h"
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/WindowController.h"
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
    // Emptied before the lookup, so after a failure TargetTransform gives null and
    // InstructionKeepsClearOf falls back to the spot alone.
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

// The panel is the place's ancestor just under its window.
lumi::Rect RestoreFromInventoryTutorialWindow::InstructionKeepsClearOf(const lumi::Rect& spot) const {
    // Climbs until the parent carries the WindowController. If the top is reached without meeting
    // one, panel has no parent and only the spot is kept clear.
    const lumi::Object* panel = _inventoryItemTransform.Get();
    while (panel && panel->Parent() && !panel->Parent()->GetComponent<lumi::WindowController>())
        panel = panel->Parent();
    if (!panel || !panel->Parent())
        return spot;
    const lumi::Rect area = panel->Rect().WorldRect();
    // The smallest rectangle around both: a panel at (100, 50) sized 400 x 300 and a spot at (80,
    // 100) sized 60 x 60 give (80, 50) to (500, 350).
    const lumi::Vec2 min{std::min(area.x, spot.x), std::min(area.y, spot.y)};
    const lumi::Vec2 max{std::max(area.x + area.width, spot.x + spot.width),
                         std::max(area.y + area.height, spot.y + spot.height)};
    return lumi::Rect::MinMax(min, max);
}

void RestoreFromInventoryTutorialWindow::OnItemRestoredToBoard() {
    if (!IsActiveAndEnabled() || _tutorialCompleted)
        return;
    // Set before the delay and not after it, so a second change within the 0.5 s returns at the
    // check above and only one completion is scheduled.
    _tutorialCompleted = true;
    StopHandAnimation();
    StopHolePulse();
    Log::Info("RestoreFromInventoryTutorialWindow: Tutorial completed");
    StartRoutine(SendCompletionAfter(0.5f));
}
