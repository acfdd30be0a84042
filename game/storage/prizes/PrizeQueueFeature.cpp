/*
 * Joins the prize stack to saving by adding its section to SaveSections.
 */
#include "game/storage/prizes/PrizeQueueFeature.h"

#include "game/storage/prizes/PrizeQueueSaveSection.h"

void PrizeQueueFeature::Register() {
    SaveSections::Add<PrizeQueueSaveSection>();
}
