/*
 * Turns first-board settings into items on the board. AttachTo copies the settings in and stores a
 * callback on the view; when the view runs it, Initialize binds the board and builds the distance
 * maps, and SetupInitialBoard then clears, places, dusts and queues the prizes. That order
 * matters, since placement reads the maps and the maps depend on the checked size and empty cell.
 * Groups share one list of used cells, which is what pushes later groups outward. The remaining
 * methods find and remove dust or open the welcome dialogue.
 */
#include "game/board/firstboard/SimpleBoardInitializer.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "game/board/GameSignals.h"
#include "game/board/firstboard/FirstBoardConfig.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardSlot.h"
#include "game/board/grid/BoardView.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/dust/DustCoverEffect.h"
#include "game/effects/dust/DustCoverEffectConfig.h"
#include "game/effects/dust/DustEffect.h"
#include "game/effects/dust/DustEffectConfig.h"
#include "game/orders/dialogue/DialogueCache.h"
#include "game/orders/dialogue/DialogueWindowProps.h"
#include "game/storage/prizes/PrizeQueue.h"

using lumi::Log;

namespace {

const char* YesNo(bool value) {
    return value ? "True" : "False";
}

}  // namespace

SimpleBoardInitializer* SimpleBoardInitializer::AttachTo(BoardView& view, const FirstBoardConfig* content) {
    auto* initializer = view.GetObject().AddComponent<SimpleBoardInitializer>();
    if (content)
        initializer->ApplyConfig(*content);
    else
        Log::Warning("[SimpleBoardInitializer] No first board content: a new player's board stays empty");
    // The callback lives on the view, so it holds a Ref and tests it before use instead of keeping
    // a raw pointer. Initialize has to come first: without a bound board SetupInitialBoard only
    // logs an error, and without the maps there would be no cells to place on.
    lumi::Ref<SimpleBoardInitializer> self(initializer);
    view.boardInitializer = [self](BoardManager& manager) {
        if (!self)
            return;
        self->Initialize(&manager);
        self->SetupInitialBoard();
    };
    return initializer;
}

// The lists are copied, while the items and dust configs stay shared pointers. welcomeDialogue has
// no counterpart here and keeps its value. Validation comes last because it corrects the copied
// values, not the asset.
void SimpleBoardInitializer::ApplyConfig(const FirstBoardConfig& content) {
    boardWidth = content.boardWidth;
    boardHeight = content.boardHeight;
    emptySlotPosition = content.emptySlotPosition;
    unlockLevelGroups = content.unlockLevelGroups;
    dustConfig = content.dustConfig;
    dustCoverConfig = content.dustCoverConfig;
    dustCoverStartLevel = content.dustCoverStartLevel;
    welcomePrizes = content.welcomePrizes;
    ValidateSettings();
}

void SimpleBoardInitializer::ValidateSettings() {
    // The sizes are raised first because std::clamp needs an upper bound no lower than the lower
    // one. A width of 0 becomes 1 and forces x to 0; with width 7, an x of 9 becomes 6.
    boardWidth = std::max(1, boardWidth);
    boardHeight = std::max(1, boardHeight);
    emptySlotPosition.x = std::clamp(emptySlotPosition.x, 0, boardWidth - 1);
    emptySlotPosition.y = std::clamp(emptySlotPosition.y, 0, boardHeight - 1);
    for (UnlockLevelItemGroup& group : unlockLevelGroups)
        group.unlockLevel = std::max(1, group.unlockLevel);
}

void SimpleBoardInitializer::Initialize(BoardManager* manager) {
    boardManager = manager;
    InitializePositionMaps();
    Log::Info("BoardInitializer initialized with BoardManager");
}

// ---- Distances

int SimpleBoardInitializer::GetMinDistanceForLevel(int level) {
    // The result is a lower bound. Cells next to the empty one are left out of the maps, so the
    // nearest distance on offer is 2 and levels up to 7 may use any free cell. Level 8 starts at
    // distance 3, level 12 at 4 and level 16 at 5.
    if (level <= 1)
        return 0;
    if (level <= 4)
        return 1;
    if (level <= 7)
        return 2;
    if (level <= 11)
        return 3;
    if (level <= 15)
        return 4;
    return 5;
}

int SimpleBoardInitializer::GetDistanceFromCenter(GridPos cell) const {
    return std::abs(cell.x - emptySlotPosition.x) + std::abs(cell.y - emptySlotPosition.y);
}

bool SimpleBoardInitializer::IsAdjacentToEmptySlot(GridPos cell) const {
    // Diagonals count here, unlike in the Manhattan distance: around (3, 4), cell (4, 5) is at
    // distance 2 and adjacent, while (5, 4) is also at distance 2 but not adjacent.
    return std::abs(cell.x - emptySlotPosition.x) <= 1 && std::abs(cell.y - emptySlotPosition.y) <= 1;
}

void SimpleBoardInitializer::InitializePositionMaps() {
    // Both containers are emptied so Initialize can run again. With the default 7 x 9 board and
    // empty cell (3, 4), 63 cells less the block of 9 leave 54, at distances 2 to 7.
    availablePositions.clear();
    positionsByDistance.clear();
    std::vector<int> distancesInOrder;
    for (int y = 0; y < boardHeight; ++y) {
        for (int x = 0; x < boardWidth; ++x) {
            const GridPos cell{x, y};
            if (IsAdjacentToEmptySlot(cell))
                continue;
            availablePositions.push_back(cell);
            const int distance = GetDistanceFromCenter(cell);
            auto [list, added] = positionsByDistance.try_emplace(distance);
            if (added)
                distancesInOrder.push_back(distance);
            list->second.push_back(cell);
        }
    }
    // Shuffled in the order the distances first came up, so one seed gives one layout.
    for (int distance : distancesInOrder)
        lumi::Random::Shuffle(positionsByDistance[distance]);
}

std::vector<GridPos> SimpleBoardInitializer::GetAvailablePositionsForLevel(
    int unlockLevel, const std::vector<GridPos>& usedPositions) const {
    const int minimum = GetMinDistanceForLevel(unlockLevel);
    std::vector<GridPos> candidates;
    // A std::map runs through its keys in ascending order, which gives the nearest-first result;
    // within one distance the shuffled order is kept.
    for (const auto& [distance, cells] : positionsByDistance) {
        if (distance < minimum)
            continue;
        for (GridPos cell : cells) {
            if (std::find(usedPositions.begin(), usedPositions.end(), cell) == usedPositions.end())
                candidates.push_back(cell);
        }
    }
    return candidates;
}

// ---- The layout

void SimpleBoardInitializer::SetupInitialBoard() {
    if (!boardManager) {
        Log::Error("SimpleBoardInitializer: BoardManager not set!");
        return;
    }
    Log::Info("Setting up initial board with level-based placement...");
    ClearExistingItems();
    PlaceItemsByUnlockLevel();
    AddWelcomePrizes();
    // The dust came onto the items after they were counted: the order side counts them again, so
    // a covered item neither turns its cell green nor offers its order for completion.
    lumi::Signals::Get<GameSignals::InventoryChangedSignal>().Dispatch();
    Log::Info("Initial board setup complete!");
}

void SimpleBoardInitializer::ClearExistingItems() {
    for (int x = 0; x < boardWidth; ++x) {
        for (int y = 0; y < boardHeight; ++y) {
            BoardSlot* slot = GetSlot({x, y});
            if (slot && slot->CurrentItem())
                boardManager->RemoveItem({x, y});
        }
    }
    Log::Info("Cleared existing items from board");
}

void SimpleBoardInitializer::PlaceItemsByUnlockLevel() {
    if (unlockLevelGroups.empty()) {
        Log::Warning("No unlock level groups configured!");
        return;
    }
    // Sorting pointers leaves the configured list as it is, and the stable sort keeps groups of
    // equal level in their listed order.
    std::vector<const UnlockLevelItemGroup*> groups;
    for (const UnlockLevelItemGroup& group : unlockLevelGroups)
        groups.push_back(&group);
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto* a, const auto* b) { return a->unlockLevel < b->unlockLevel; });

    const bool hasCover = dustCoverConfig != nullptr;
    std::vector<GridPos> used;
    for (const UnlockLevelItemGroup* group : groups) {
        if (group->items.empty())
            continue;
        // Asked anew for each group, so cells taken by earlier groups are gone from the list. With
        // the same level, a second group simply carries on where the first stopped.
        const std::vector<GridPos> candidates = GetAvailablePositionsForLevel(group->unlockLevel, used);
        if (candidates.empty()) {
            Log::Warning(lumi::Format("No available positions for unlock level {0}", group->unlockLevel));
            continue;
        }
        const bool coverLevel = group->unlockLevel >= dustCoverStartLevel;
        // k counts cells handed out rather than list entries, so an empty entry costs no cell:
        // items A, none, B go to candidates 0 and 1.
        size_t k = 0;
        for (ItemData* item : group->items) {
            if (!item)
                continue;
            if (k >= candidates.size()) {
                Log::Warning(
                    lumi::Format("Not enough positions for all items in level {0}", group->unlockLevel));
                break;
            }
            const GridPos cell = candidates[k];
            // A refused spawn still takes its cell, so a group never piles onto one cell.
            boardManager->SpawnItem(item, cell);
            used.push_back(cell);
            if (group->applyDustEffect && dustConfig) {
                ApplyDustEffectToPosition(cell);
                // The cover sits inside the dust branch, so it needs the group's dust flag and a
                // dust config as well as its own config. With a start level of 2, a level 1 group
                // gets dust alone.
                if (coverLevel && hasCover)
                    ApplyDustCoverEffectToPosition(cell);
            }
            Log::Info(lumi::Format(
                "Placed {0} at {1} (Level {2}, Distance: {3}) - Effects: Dust: {4}, DustCover: {5}",
                item->AssetName(), cell.ToString(), group->unlockLevel, GetDistanceFromCenter(cell),
                YesNo(dustConfig != nullptr), YesNo(coverLevel && hasCover)));
            ++k;
        }
    }
    Log::Info(lumi::Format("Placed items in {0} positions out of {1} available", used.size(),
                           availablePositions.size()));
}

void SimpleBoardInitializer::ApplyDustEffectToPosition(GridPos cell) {
    ItemControllerBase* item = boardManager->GetItemAtPosition(cell);
    if (item && dustConfig)
        item->AddEffect(dustConfig->CreateEffectInstance());
}

void SimpleBoardInitializer::ApplyDustCoverEffectToPosition(GridPos cell) {
    ItemControllerBase* item = boardManager->GetItemAtPosition(cell);
    if (!item || !dustCoverConfig)
        return;
    // Unlike a cover restored from a save, a first-board cover keeps its item out of the order
    // counts until it clears.
    std::unique_ptr<ItemEffect> cover = dustCoverConfig->CreateEffectInstance();
    // Set before the move, after which cover no longer points to the effect.
    cover->excludeFromInventory = true;
    item->AddEffect(std::move(cover));
    Log::Info("Applied dust cover effect to item at " + cell.ToString());
}

void SimpleBoardInitializer::AddWelcomePrizes() {
    PrizeQueue* queue = PrizeQueue::Instance();
    if (!queue)
        return;
    for (ItemData* prize : welcomePrizes) {
        if (prize)
            queue->AddPrize(prize, 1, "Welcome Gift");
    }
}

BoardSlot* SimpleBoardInitializer::GetSlot(GridPos cell) const {
    return boardManager ? boardManager->GetSlot(cell) : nullptr;
}

// ---- Developer aids

void SimpleBoardInitializer::RemoveDustFromItem(GridPos cell) {
    ItemControllerBase* item = boardManager ? boardManager->GetItemAtPosition(cell) : nullptr;
    if (!item)
        return;
    if (auto* dust = item->GetEffect<DustEffect>()) {
        item->RemoveEffect(dust);
        Log::Info("Removed dust effect from item at position " + cell.ToString());
    }
    if (auto* cover = item->GetEffect<DustCoverEffect>()) {
        item->RemoveEffect(cover);
        Log::Info("Removed dust cover effect from item at position " + cell.ToString());
    }
}

std::vector<GridPos> SimpleBoardInitializer::GetDustedItemPositions() const {
    // An item with both effects is listed once, since one test covers them. Without a bound board
    // the result is empty.
    std::vector<GridPos> dusted;
    for (int x = 0; x < boardWidth; ++x) {
        for (int y = 0; y < boardHeight; ++y) {
            const ItemControllerBase* item = boardManager ? boardManager->GetItemAtPosition({x, y}) : nullptr;
            if (item && (item->HasEffect<DustEffect>() || item->HasEffect<DustCoverEffect>()))
                dusted.push_back({x, y});
        }
    }
    return dusted;
}

void SimpleBoardInitializer::DebugClearAllDust() {
    // The cells are collected first, so the count logged at the end is that of the items found
    // before their effects went.
    const std::vector<GridPos> dusted = GetDustedItemPositions();
    for (GridPos cell : dusted)
        RemoveDustFromItem(cell);
    Log::Info(lumi::Format("Removed dust effects from {0} items", dusted.size()));
}

void SimpleBoardInitializer::ShowWelcomeDialogue() const {
    ConversationPtr conversation =
        welcomeDialogue ? welcomeDialogue : DialogueCache::GetConversation("Merge_Beginning");
    if (conversation)
        lumi::Signals::Get<GameSignals::OpenDialogueWindowSignal>().Dispatch(
            std::make_shared<DialogueWindowProps>(conversation));
}
