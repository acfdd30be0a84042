#pragma once

#include <optional>
#include <vector>

#include "game/storage/inventory/InventoryItemInstance.h"

class ItemControllerBase;
class ItemData;

// The off-board inventory: up to `Capacity` stored items in the order they came in, each with
// the snapshots of its effects. It has no file of its own: the game save writes and refills it.
// Every change dispatches GameSignals::InventorySystemChangedSignal; a refusal dispatches
// InventoryAddFailedSignal (with its reason) or InventoryRemoveFailedSignal.
class InventorySystem {
public:
    static constexpr int DEFAULT_CAPACITY = 10;

    static bool IsFull() { return Count() >= _capacity; }
    static int Count() { return static_cast<int>(_items.size()); }
    static int Capacity() { return _capacity; }
    static int EmptySlots() { return _capacity - Count(); }

    static const std::vector<InventoryItemInstance>& ItemInstances() { return _items; }
    // The definitions of the stored items; an item whose definition is unknown is left out.
    static std::vector<ItemData*> Items();
    // The stored item at that place, or none.
    static const InventoryItemInstance* GetItemInstanceAt(int index);

    // Stores a board item with its effects (the home excepted). The item stays on the board:
    // taking it off is the caller's business.
    static bool AddItemFromController(const ItemControllerBase* itemController);
    static bool AddItemInstance(InventoryItemInstance instance);
    // A new stored item of the definition, without effects.
    static bool AddItem(ItemData* definition);

    // Takes the stored item out; later ones move up one place. None for an index out of range.
    static std::optional<InventoryItemInstance> RemoveItemAtIndex(int index);
    // Takes out the first stored item of the definition.
    static bool RemoveItem(ItemData* definition);
    static void Clear();
    // Negative capacities count as 0.
    static void SetCapacity(int newCapacity);

    // Empty, at the default capacity, without a signal.
    static void ResetForTests();

private:
    static inline std::vector<InventoryItemInstance> _items;
    static inline int _capacity = DEFAULT_CAPACITY;
};
