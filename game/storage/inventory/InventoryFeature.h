#pragma once

// The inventory: its section of the save file.
struct InventoryFeature {
    static void Register();
};
