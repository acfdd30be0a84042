#include "game/scene/Features.h"

#include "game/board/grid/BoardFeature.h"
#include "game/board/progress/PlayerProgressFeature.h"
#include "game/storage/inventory/InventoryFeature.h"
#include "game/storage/prizes/PrizeQueueFeature.h"

void Features::EnsureRegistered() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    BoardFeature::Register();
    InventoryFeature::Register();
    PrizeQueueFeature::Register();
    PlayerProgressFeature::Register();
}
