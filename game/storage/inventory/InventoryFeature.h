#pragma once

// The inventory: its window and its section of the save file.
struct InventoryFeature {
    static void Register();
};
