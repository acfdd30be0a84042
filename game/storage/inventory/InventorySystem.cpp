/*
 * Keeps the stored items in one static list that all callers share, and tells the rest of the game
 * about changes by signal. Additions check for room first and leave through Refuse when they fail;
 * successful changes to the list end in NotifyChanged. The signal goes out after the list has
 * changed, so a listener that reads it sees the new contents.
 */
#include "game/storage/inventory/InventorySystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/views/ItemControllerBase.h"

using lumi::Signals;

namespace {

void NotifyChanged() {
    Signals::Get<GameSignals::InventorySystemChangedSignal>().Dispatch();
}

// Returns false so that an add can signal its refusal and leave in one statement.
bool Refuse(ItemData* definition, InventoryAddFailReason reason) {
    Signals::Get<GameSignals::InventoryAddFailedSignal>().Dispatch(definition, reason);
    return false;
}

}  // namespace

// Positions here can differ from inventory indexes: if the second of three items is unknown, the
// third is at 1 here but at 2 in the inventory. Use GetItemInstanceAt when the index matters.
std::vector<ItemData*> InventorySystem::Items() {
    std::vector<ItemData*> definitions;
    for (const InventoryItemInstance& instance : _items) {
        if (ItemData* definition = instance.GetItemData())
            definitions.push_back(definition);
    }
    return definitions;
}

// The pointer leads into the list itself, so don't keep it across a call that adds or removes
// items.
const InventoryItemInstance* InventorySystem::GetItemInstanceAt(int index) {
    if (index < 0 || index >= Count())
        return nullptr;
    return &_items[index];
}

bool InventorySystem::AddItemFromController(const ItemControllerBase* itemController) {
    ItemData* definition = itemController ? itemController->GetItemData() : nullptr;
    if (IsFull() || !definition)
        return Refuse(definition, InventoryAddFailReason::Full);
    // The home keeps the board's neglect timer and never leaves the board.
    if (BoardManager::KindOf(*definition) == BoardManager::ViewKind::Home)
        return Refuse(definition, InventoryAddFailReason::InvalidItem);
    // Never none here: the item and its definition are there.
    std::optional<InventoryItemInstance> instance = InventoryItemInstance::FromItemController(itemController);
    // Taken before the move below, which hands the effects over to the list.
    const size_t effectCount = instance->effects.size();
    _items.push_back(std::move(*instance));
    lumi::Log::Info(
        lumi::Format("Added {0} to inventory with {1} effects", definition->itemName, effectCount));
    NotifyChanged();
    return true;
}

bool InventorySystem::AddItemInstance(InventoryItemInstance instance) {
    if (IsFull())
        return Refuse(instance.GetItemData(), InventoryAddFailReason::Full);
    _items.push_back(std::move(instance));
    NotifyChanged();
    return true;
}

bool InventorySystem::AddItem(ItemData* definition) {
    if (IsFull() || !definition)
        return Refuse(definition, InventoryAddFailReason::Full);
    // AddItemInstance stores the item and sends the signal, so none is sent here.
    return AddItemInstance(InventoryItemInstance(definition->itemId, {}));
}

std::optional<InventoryItemInstance> InventorySystem::RemoveItemAtIndex(int index) {
    if (index < 0 || index >= Count()) {
        lumi::Log::Error(lumi::Format("Invalid inventory index: {0}", index));
        return std::nullopt;
    }
    // Moved out before the erase, which destroys the element at that place and shifts the later
    // ones.
    InventoryItemInstance removed = std::move(_items[index]);
    _items.erase(_items.begin() + index);
    NotifyChanged();
    return removed;
}

bool InventorySystem::RemoveItem(ItemData* definition) {
    // A null definition takes the same path as one that is not stored. Items are matched by id, so
    // of several equal ones the earliest goes.
    auto found = definition
                     ? std::find_if(_items.begin(), _items.end(),
                                    [&](const auto& item) { return item.itemId == definition->itemId; })
                     : _items.end();
    if (found == _items.end()) {
        Signals::Get<GameSignals::InventoryRemoveFailedSignal>().Dispatch(definition);
        return false;
    }
    _items.erase(found);
    NotifyChanged();
    return true;
}

// Signals even when the list was already empty.
void InventorySystem::Clear() {
    _items.clear();
    NotifyChanged();
}

// Lowering the capacity removes no items. With 10 stored and a capacity of 5, all 10 stay, and
// IsFull refuses additions until fewer than 5 are left.
void InventorySystem::SetCapacity(int newCapacity) {
    _capacity = std::max(0, newCapacity);
    Signals::Get<GameSignals::InventoryCapacityChangedSignal>().Dispatch(_capacity);
}

void InventorySystem::ResetForTests() {
    _items.clear();
    _capacity = DEFAULT_CAPACITY;
}
