#pragma once

#include "game/screens/tutorial/KeyedButtonTutorialWindow.h"

// Spotlights the toolbar's inventory button (UI target "InventoryButton") and completes on a tap on it.
class InventoryButtonTutorialWindow : public KeyedButtonTutorialWindow {
public:
    InventoryButtonTutorialWindow()
        : KeyedButtonTutorialWindow("InventoryButtonTutorialWindow", "Tap the Inventory button to open your inventory!", "InventoryButton",
                                    {"InventoryButtonTutorialWindow", "inventory button", "InventoryButtonTutorialWindow: Inventory button clicked!"}) {}
};
