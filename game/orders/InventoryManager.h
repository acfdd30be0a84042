#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/signal/Signal.h"

class BoardManager;
class ItemControllerBase;
struct Order;

// The item requirements of the active orders were recomputed.
struct OrderRequirementsChangedSignal : lumi::Signal<> {};

// The order side's view of the board (it has nothing to do with the off-board inventory): the
// board's items counted by item id, the totals the active orders ask for, and whether an order
// can be handed in from the board. Items with an effect flagged excludeFromInventory are left out
// of the counts; handing in takes only items that carry no effect at all, so an item whose
// effects are all unflagged shows in the counts but cannot be handed in. The counts are rebuilt
// on every InventoryChangedSignal and on request; between those they may lag behind the board.
class InventoryManager : public lumi::Singleton<InventoryManager> {
public:
    void Initialize() { RefreshInventory(); }
    // Recounts the board, then sends InventoryRefreshedSignal; without a board the counts are
    // emptied and nothing is sent.
    void RefreshInventory();
    static bool ShouldExcludeFromInventory(const ItemControllerBase& item);
    std::vector<ItemControllerBase*> GetValidItemsForOrders() const;

    // Recomputes the totals of the orders' requirements and sends OrderRequirementsChangedSignal.
    void UpdateOrderRequirements(const std::vector<std::shared_ptr<Order>>& activeOrders);

    std::map<std::string, int> GetCurrentInventory() const { return _currentInventory; }
    int GetItemCount(const std::string& itemId) const;
    bool HasItem(const std::string& itemId, int requiredAmount) const {
        return GetItemCount(itemId) >= requiredAmount;
    }
    std::set<std::string> GetRequestedItemIds() const { return _requestedItemIds; }
    bool IsItemInOrder(const std::string& itemId) const { return _currentOrderRequirements.contains(itemId); }
    int GetOrderRequirement(const std::string& itemId) const;
    std::map<std::string, int> GetCurrentOrderRequirements() const { return _currentOrderRequirements; }

    // Whether the board holds, for every item id the order asks for, that many effect-free items.
    bool CanCompleteOrder(const Order& order) const;

protected:
    void Awake() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    lumi::Ref<BoardManager> _boardManager;
    std::map<std::string, int> _currentInventory;
    std::map<std::string, int> _currentOrderRequirements;
    std::set<std::string> _requestedItemIds;
};
