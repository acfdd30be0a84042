#pragma once

#include "engine/core/Ref.h"
#include "game/screens/tutorial/TutorialWindowBase.h"

// Spotlights the inventory window's first place (UI target "FirstInventoryItem"). The veil
// swallows touches but the hole (which has no button of its own) lets a tap through to the
// place, which puts its item back on the board; any change of the stored items while the window is shown completes it 0.5 s later.
class RestoreFromInventoryTutorialWindow : public TutorialWindowBase {
public:
    std::string _inventoryItemKey = "FirstInventoryItem";
    lumi::Ref<lumi::Object> _inventoryItemTransform;

    RestoreFromInventoryTutorialWindow();

    void OnItemRestoredToBoard();

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void FindTarget() override;
    lumi::Object* TargetTransform() const override { return _inventoryItemTransform.Get(); }
    lumi::Rect InstructionKeepsClearOf(const lumi::Rect& spot) const override;
    std::string SetupWarning() const override {
        return "RestoreFromInventoryTutorialWindow: Hole image or inventory item not found!";
    }
};
