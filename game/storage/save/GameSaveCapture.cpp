// The capture half of the save system: the live board, prizes and progress as save records (the
// inventory's in GameSaveInventory.cpp).
#include "engine/clock/Clock.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardSlot.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/ItemData.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "game/storage/save/EffectStateRecords.h"
#include "game/storage/save/GameSaveSystem.h"

GameSaveData GameSaveSystem::CreateSaveData() const {
    GameSaveData record = GameSaveData::Create();
    record.boardData = SaveBoardData();
    record.inventoryData = SaveInventoryData();
    record.prizeQueueData = SavePrizeQueueData();
    record.playerProgressData = SavePlayerProgressData();
    return record;
}

BoardSaveData GameSaveSystem::SaveBoardData() const {
    // Until the saved board is back on the live one, the saved board is what the file keeps.
    if (pendingBoard)
        return *pendingBoard;
    BoardSaveData board;
    BoardManager* manager = BoardManager::Instance();
    BoardView* view = manager ? manager->boardView.Get() : nullptr;
    if (!view || !view->IsInitialized())
        return board;
    board.width = view->Width();
    board.height = view->Height();
    board.slots.reserve(static_cast<size_t>(board.width) * board.height);
    for (int x = 0; x < board.width; ++x) {
        for (int y = 0; y < board.height; ++y) {
            BoardSlot* cell = view->GetSlot({x, y});
            ItemControllerBase* item = cell ? cell->CurrentItem() : nullptr;
            ItemData* data = item ? item->GetItemData() : nullptr;
            if (!data || data->itemId.empty()) {
                board.slots.emplace_back(x, y, "");
                continue;
            }
            board.slots.emplace_back(x, y, data->itemId, SaveItemEffects(*item));
            ++board.itemCount;
        }
    }
    return board;
}

std::vector<EffectSaveData> GameSaveSystem::SaveItemEffects(const ItemControllerBase& itemController) {
    std::vector<EffectSaveData> effects;
    for (const ItemEffect* effect : itemController.GetAllEffects()) {
        EffectSaveData& saved = effects.emplace_back();
        saved.effectType = effect->TypeName();
        saved.effectName = effect->effectName;
        saved.isActive = effect->isActive;
        saved.serializedData = EffectStateRecords::Capture(*effect);
    }
    return effects;
}

PrizeQueueSaveData GameSaveSystem::SavePrizeQueueData() const {
    PrizeQueueSaveData prizes;
    const PrizeQueue* queue = PrizeQueue::Instance();
    if (!queue)
        return prizes;
    for (const PrizeQueueItem& prize : queue->GetPrizeStackData()) {
        if (prize.itemData && !prize.itemData->itemId.empty())
            prizes.prizes.push_back({prize.itemData->itemId, prize.quantity, prize.sourceDescription});
    }
    return prizes;
}

PlayerProgressSaveData GameSaveSystem::SavePlayerProgressData() const {
    PlayerProgressSaveData progress;
    progress.coins = PlayerProgress::Coins();
    progress.gems = PlayerProgress::Gems();
    progress.xp = PlayerProgress::XP();
    progress.level = PlayerProgress::Level();
    progress.energy = PlayerProgress::Energy();
    progress.maxEnergy = PlayerProgress::MaxEnergy();
    progress.lastSaveTime = lumi::Clock::UtcUnixSeconds();
    progress.lastEnergyUpdateTime = PlayerProgress::GetLastEnergyUpdateTime();
    return progress;
}
