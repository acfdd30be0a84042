#include "game/storage/inventory/InventoryFeature.h"

#include "game/storage/inventory/InventorySaveSection.h"

void InventoryFeature::Register() {
    SaveSections::Add<InventorySaveSection>();
}
