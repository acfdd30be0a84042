// The restore half of the save system: a saved game put back onto a freshly started one, with
// the time spent away applied to energy and to every effect that ages.
#include <exception>
#include <memory>
#include <utility>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/text/Format.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/EffectConfig.h"
#include "game/effects/EffectDatabase.h"
#include "game/effects/ItemEffect.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "game/storage/save/EffectStateRecords.h"
#include "game/storage/save/GameSaveSystem.h"

using lumi::Log;

int64_t GameSaveSystem::TimePassedSince(const PlayerProgressSaveData& progress) {
    return lumi::Clock::UtcUnixSeconds() - progress.lastSaveTime;
}

void GameSaveSystem::InitializeBoard() {
    const GameSaveData* saved = BufferedSaveData();
    if (!saved) {
        Log::Info("No buffered save data available. Starting with empty board.");
        return;
    }
    // Negative when the clock went back: then nothing ages.
    const int64_t timePassed = TimePassedSince(saved->playerProgressData);
    restore = Restore::WaitingForBoard;
    pendingBoard = saved->boardData;
    LoadPlayerProgressData(saved->playerProgressData, timePassed);
    LoadInventoryData(saved->inventoryData);
    LoadPrizeQueueData(saved->prizeQueueData);
    // With the board view built, this places the board before it returns.
    StartRoutine(LoadBoardDataDelayed(saved->boardData, timePassed));
}

void GameSaveSystem::LoadPlayerProgressData(const PlayerProgressSaveData& progressData, int64_t timePassed) {
    PlayerProgressData progress;
    progress.coins = progressData.coins;
    progress.gems = progressData.gems;
    progress.xp = progressData.xp;
    progress.level = progressData.level;
    progress.energy = progressData.energy;
    progress.maxEnergy = progressData.maxEnergy;
    // Energy counts from its own timestamp when the file has one.
    const int64_t energySeconds = progressData.lastEnergyUpdateTime <= 0
                                      ? timePassed
                                      : lumi::Clock::UtcUnixSeconds() - progressData.lastEnergyUpdateTime;
    PlayerProgress::LoadSaveData(&progress, static_cast<double>(energySeconds),
                                 progressData.lastEnergyUpdateTime);
}

void GameSaveSystem::LoadPrizeQueueData(const PrizeQueueSaveData& prizeData) {
    PrizeQueue* queue = PrizeQueue::Instance();
    if (!queue)
        return;
    std::vector<PrizeQueueItem> prizes;
    for (const PrizeItemSaveData& saved : prizeData.prizes) {
        if (saved.itemId.empty())
            continue;
        if (ItemData* item = ItemDatabase::GetItem(saved.itemId))
            prizes.emplace_back(item, saved.quantity, saved.sourceDescription);
    }
    queue->RestorePrizes(prizes);
}

bool GameSaveSystem::IsBoardReady() {
    BoardManager* manager = BoardManager::Instance();
    return manager && manager->boardView && manager->boardView->IsInitialized();
}

lumi::Routine GameSaveSystem::LoadBoardDataDelayed(BoardSaveData boardData, int64_t timePassed) {
    for (int framesWaited = 0;; ++framesWaited) {
        if (IsBoardReady()) {
            Log::Info("Board is ready, loading board data...");
            LoadBoardData(boardData, timePassed);
            co_return;
        }
        if (framesWaited >= kMaxWaitFrames) {
            // The saved board stays in the file: saves keep writing it until it is placed.
            Log::Error("Timeout waiting for board to initialize");
            co_return;
        }
        co_await lumi::NextFrame();
    }
}

void GameSaveSystem::LoadBoardData(const BoardSaveData& boardData, int64_t timePassed) {
    if (!IsBoardReady())
        return;
    BoardManager& manager = *BoardManager::Instance();
    for (const BoardSlotSaveData& slot : boardData.slots) {
        if (!slot.hasItem || slot.itemId.empty())
            continue;
        try {
            ItemData* item = ItemDatabase::GetItem(slot.itemId);
            const bool onSavedBoard =
                slot.x >= 0 && slot.x < boardData.width && slot.y >= 0 && slot.y < boardData.height;
            if (!item || !onSavedBoard)
                continue;
            ItemControllerBase* view = manager.SpawnItem(item, {slot.x, slot.y});
            if (view && !slot.effects.empty())
                LoadItemEffects(*view, slot.effects, timePassed);
        } catch (const std::exception& e) {
            Log::Error("Error loading item " + slot.itemId + ": " + e.what());
        }
    }
    restore = Restore::Done;
    pendingBoard.reset();
    manager.boardView->OnBoardDataLoadComplete();
}

void GameSaveSystem::LoadItemEffects(ItemControllerBase& itemController,
                                     const std::vector<EffectSaveData>& effectDataList, int64_t timePassed) {
    for (const EffectSaveData& record : effectDataList) {
        try {
            EffectConfig* config =
                effectDatabase ? effectDatabase->GetEffect(record.effectType, record.effectName) : nullptr;
            if (!config) {
                Log::Warning("Could not find effect config for " + record.effectType + " - " +
                             record.effectName);
                continue;
            }
            std::unique_ptr<ItemEffect> effect = config->CreateEffectInstance();
            if (!effect)
                continue;
            effect->isActive = record.isActive;
            if (record.serializedData.empty()) {
                itemController.AddEffect(std::move(effect));
                continue;
            }
            // An effect may end its item (a bubble that burst while the game was closed).
            if (EffectStateRecords::Restore(itemController, std::move(effect), record, timePassed) ==
                EffectStateRecords::Outcome::ItemRemoved)
                return;
        } catch (const std::exception& e) {
            Log::Error("Error loading effect " + record.effectName + ": " + e.what());
        }
    }
}
