#pragma once

namespace lumi {
class Object;
}

class InventoryButton;
class InventorySlot;

// The inventory's look, built in code: the inventory button of the main window and the
// inventory window with its places.
class InventoryTemplates {
public:
    // A round 🗄️ button in the bottom right corner of the parent: a dragged item released over
    // it is stored. What a tap does is the owner's (the toolbar opens the inventory window).
    static InventoryButton* Button(lumi::Object& parent);
    // A rounded place with the item's emoji picture on it.
    static InventorySlot* Slot(lumi::Object& parent);
    // The window, registered as "InventoryWindow": a dimmed screen, a panel with the Persian
    // title and a close button, and ten places in two rows, filled from the right.
    static lumi::Object* Window(lumi::Object& parent);
};
