/*
 * Turns the stack's item pointers into item ids for saving and looks the items up again on
 * restore. Both lists run top first, so no reversal is needed here.
 */
#include "game/storage/prizes/PrizeQueueSaveSection.h"

#include <vector>

#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/storage/prizes/PrizeQueue.h"

PrizeQueueSaveData PrizeQueueSaveSection::Capture() {
    PrizeQueueSaveData prizes;
    const PrizeQueue* queue = PrizeQueue::Instance();
    if (!queue)
        return prizes;
    for (const PrizeQueueItem& prize : queue->GetPrizeStackData()) {
        // An item without an id could not be looked up again.
        if (prize.itemData && !prize.itemData->itemId.empty())
            prizes.prizes.push_back({prize.itemData->itemId, prize.quantity, prize.sourceDescription});
    }
    return prizes;
}

void PrizeQueueSaveSection::Restore(const PrizeQueueSaveData& saved, SectionRestore&) {
    PrizeQueue* queue = PrizeQueue::Instance();
    if (!queue)
        return;
    std::vector<PrizeQueueItem> prizes;
    for (const PrizeItemSaveData& prize : saved.prizes) {
        if (prize.itemId.empty())
            continue;
        if (ItemData* item = ItemDatabase::GetItem(prize.itemId))
            prizes.emplace_back(item, prize.quantity, prize.sourceDescription);
    }
    // Called for an empty list too, so the saved state replaces whatever the stack held.
    queue->RestorePrizes(prizes);
}
