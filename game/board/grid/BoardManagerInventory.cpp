// The board's side of the off-board inventory: storing a dropped item, moving a stored item back
// onto a free cell with its effects rebuilt from their snapshots, and the plain move of a cell's
// item into the inventory.
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardSlot.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/EffectConfig.h"
#include "game/effects/EffectDatabase.h"
#include "game/effects/ItemEffect.h"
#include "game/storage/inventory/InventoryItemInstance.h"
#include "game/storage/inventory/InventorySystem.h"
#include "game/storage/save/EffectStateRecords.h"

using lumi::Log;
using lumi::Signals;

namespace {

void NotifyBoardChanged() {
    Signals::Get<GameSignals::InventoryChangedSignal>().Dispatch();
    Signals::Get<GameSignals::UpdateSlotBackgroundsSignal>().Dispatch();
}

bool HasEffectOfClass(const ItemControllerBase& item, const std::string& effectType) {
    const std::vector<ItemEffect*> effects = item.GetAllEffects();
    return std::any_of(effects.begin(), effects.end(),
                       [&](const ItemEffect* effect) { return effectType == effect->TypeName(); });
}

// One saved effect back on an item, made afresh from its config and given its saved state as a
// save restores it, without time away: the item spent that time in the inventory, and effects
// that age keep their start times. False when the record was dropped: no config, or a state the
// item does not take (its class ends up missing from the item).
bool RestoreEffect(EffectDatabase* database, ItemControllerBase& item, const EffectSaveData& record) {
    EffectConfig* config = database ? database->GetEffect(record.effectType, record.effectName) : nullptr;
    if (!config) {
        Log::Warning("Could not find effect config for " + record.effectType + " - " + record.effectName);
        return false;
    }
    std::unique_ptr<ItemEffect> effect = config->CreateEffectInstance();
    if (!effect)
        return false;
    effect->isActive = record.isActive;
    if (record.serializedData.empty()) {
        item.AddEffect(std::move(effect));
        return true;
    }
    const lumi::Ref<ItemControllerBase> view(&item);
    EffectStateRecords::Restore(item, std::move(effect), record, 0);
    return view && HasEffectOfClass(item, record.effectType);
}

}  // namespace

void BoardManager::RemoveStoredItem(GridPos position) {
    BoardSlot* cell = GetSlot(position);
    ItemControllerBase* item = cell ? cell->CurrentItem() : nullptr;
    if (!item)
        return;
    // The item is in the inventory now: it leaves the board's cells at once, so that while it
    // shrinks out it can be neither merged nor stored again, nor saved as a board item.
    cell->ClearItem();
    if (selectedSlot == cell)
        DeselectItem();
    item->SetMerging(true);
    if (lumi::CanvasGroup* group = item->ItemCanvas())
        group->SetBlocksRaycasts(false);
    Signals::Get<GameSignals::InventoryChangedSignal>().Dispatch();
    lumi::Ref<ItemControllerBase> shrinking(item);
    item->PlayMergeOutAnimation([shrinking] {
        if (shrinking)
            lumi::Object::Destroy(&shrinking->GetObject());
    });
}

bool BoardManager::TryMoveItemFromInventoryToBoard(int inventoryIndex) {
    const InventoryItemInstance* stored = InventorySystem::GetItemInstanceAt(inventoryIndex);
    if (!stored) {
        Log::Error(lumi::Format("No item at inventory index {0}", inventoryIndex));
        return false;
    }
    ItemData* definition = stored->GetItemData();
    if (!definition) {
        Log::Error("Invalid item data for inventory item: " + stored->itemId);
        return false;
    }
    const std::vector<GridPos> empty = GetAllEmptyPositions();
    if (empty.empty()) {
        Log::Warning("No empty positions available on board!");
        return false;
    }
    const GridPos cell = empty[lumi::Random::Range(0, static_cast<int>(empty.size()))];
    if (!MoveItemFromInventoryToBoard(inventoryIndex, cell))
        return false;
    Log::Info(lumi::Format("Successfully moved {0} from inventory to board at {1}", definition->itemName,
                           cell.ToString()));
    return true;
}

// The stored item leaves the inventory only once its view stands on the board, so a placement
// that fails leaves it at its place in the inventory.
ItemControllerBase* BoardManager::MoveItemFromInventoryToBoard(int inventoryIndex, GridPos position) {
    if (!IsValidPosition(position)) {
        Log::Error("Invalid board position: " + position.ToString());
        return nullptr;
    }
    if (!IsPositionEmpty(position)) {
        Log::Error("Target slot at " + position.ToString() + " is occupied or invalid");
        return nullptr;
    }
    const InventoryItemInstance* stored = InventorySystem::GetItemInstanceAt(inventoryIndex);
    if (!stored) {
        Log::Error(lumi::Format("Failed to get item from inventory at index {0}", inventoryIndex));
        return nullptr;
    }
    ItemData* definition = stored->GetItemData();
    if (!definition) {
        Log::Error("Invalid item data for inventory item: " + stored->itemId);
        return nullptr;
    }
    Log::Info(lumi::Format("Moving {0} from inventory to board at {1} with {2} effects", definition->itemName,
                           position.ToString(), stored->effects.size()));
    ItemControllerBase* view = SpawnItemForInventory(definition, position);
    if (!view) {
        Log::Error("Failed to spawn item " + definition->itemName + " on board");
        return nullptr;
    }
    const std::vector<EffectSaveData> effects = InventorySystem::RemoveItemAtIndex(inventoryIndex)->effects;
    RestoreEffectsToItem(view, effects);
    NotifyBoardChanged();
    Log::Info(lumi::Format("Successfully moved {0} to board at {1} with effects restored",
                           definition->itemName, position.ToString()));
    return view;
}

ItemControllerBase* BoardManager::SpawnItemForInventory(ItemData* data, GridPos position) {
    BoardSlot* cell = GetSlot(position);
    if (!data || !cell || cell->CurrentItem())
        return nullptr;
    ItemControllerBase* view = CreateView(data, *cell, KindOf(*data));
    if (!view) {
        Log::Error("No item view could be made for " + data->itemName + ": its template is missing");
        return nullptr;
    }
    view->PlaySpawnAnimation(view->Rect().Position(), {}, false);
    return view;
}

bool BoardManager::MoveItemToInventory(GridPos position) {
    ItemControllerBase* item = GetItem(position);
    if (!item) {
        Log::Error("No item at position " + position.ToString());
        return false;
    }
    ItemData* definition = item->GetItemData();
    if (!definition) {
        Log::Error("Cannot move item with null ItemData to inventory");
        return false;
    }
    if (InventorySystem::IsFull()) {
        Log::Warning("Inventory is full!");
        Signals::Get<GameSignals::InventoryAddFailedSignal>().Dispatch(definition,
                                                                       InventoryAddFailReason::Full);
        return false;
    }
    Log::Info(lumi::Format("Moving {0} from {1} to inventory with {2} effects", definition->itemName,
                           position.ToString(), item->GetAllEffects().size()));
    if (!InventorySystem::AddItemFromController(item))
        return false;
    BoardSlot* cell = GetSlot(position);
    const bool wasSelected = SelectedSlot() == cell;
    lumi::Object::Destroy(&item->GetObject());
    cell->ClearItem();
    NotifyBoardChanged();
    if (wasSelected)
        DeselectItem();
    Log::Info("Successfully moved " + definition->itemName + " to inventory");
    return true;
}

void BoardManager::RestoreEffectsToItem(ItemControllerBase* item,
                                        const std::vector<EffectSaveData>& effects) {
    const lumi::Ref<ItemControllerBase> view(item);
    for (const EffectSaveData& record : effects) {
        if (!view)
            return;  // an effect ended the item
        Log::Info("Restoring effect: " + record.effectType + " - " + record.effectName);
        try {
            if (RestoreEffect(effectDatabase, *view, record))
                Log::Info("Effect " + record.effectName + " restored successfully");
        } catch (const std::exception& e) {
            Log::Error("Error restoring effect " + record.effectName + ": " + e.what());
        }
    }
}
