/*
 * Hooks the inventory into the game by registering its window template under its screen id and its
 * section with the save sections.
 */
#include "game/storage/inventory/InventoryFeature.h"

#include "game/scene/GameWindowTemplates.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/storage/inventory/InventorySaveSection.h"
#include "game/storage/inventory/InventoryTemplates.h"

void InventoryFeature::Register() {
    GameWindowTemplates::Add(ScreenIds::InventoryWindow, InventoryTemplates::Window);
    SaveSections::Add<InventorySaveSection>();
}
