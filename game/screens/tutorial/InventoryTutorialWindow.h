#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/screens/tutorial/DragTutorialWindow.h"

namespace lumi {
class Button;
}  // namespace lumi

class ItemControllerBase;

// Teaches storing an item: one hole over the first generator on the board, one over the
// inventory button (UI target "InventoryButton"), and a hand that drags from the one to the
// other. Any change of the stored items while the window is shown completes it 0.5 s later and
// sets the game state "InventoryTutorialWindow".
class InventoryTutorialWindow : public DragTutorialWindow {
public:
    std::string _inventoryButtonKey = "InventoryButton";
    lumi::Ref<ItemControllerBase> _targetItem;
    lumi::Ref<lumi::Object> _inventoryButtonTransform;
    lumi::Ref<lumi::Button> _inventoryButton;

    InventoryTutorialWindow();

    void OnItemMovedToInventory();

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void FindTarget() override;
    lumi::Object* FirstTarget() const override;
    lumi::Object* SecondTarget() const override { return _inventoryButtonTransform.Get(); }
    std::string SetupWarning() const override {
        return "InventoryTutorialWindow: Target item or inventory button not found!";
    }

private:
    void FindTargetItem();
    void FindInventoryButton();
    lumi::Routine CompleteTutorialDelayed();
};
