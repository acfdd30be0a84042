/*
 * Counts the board's items and the active orders' needs, and tells whether an order can be handed
 * in. Board changes arrive as a signal and lead to a full recount, while the order totals change
 * only when UpdateOrderRequirements is called. The hand-in check uses neither of these stored maps
 * but asks the board directly.
 */
#include "game/orders/InventoryManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemData.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/orders/Order.h"

using lumi::Signals;

void InventoryManager::Awake() {
    ClaimInstance();
}

void InventoryManager::AddListeners() {
    Signals::Get<GameSignals::InventoryChangedSignal>().AddListener(this, [this] { RefreshInventory(); });
}

void InventoryManager::RemoveListeners() {
    Signals::Get<GameSignals::InventoryChangedSignal>().RemoveListener(this);
}

void InventoryManager::RefreshInventory() {
    _currentInventory.clear();
    // Looked up on first need, so the board may be made after this manager.
    if (!_boardManager)
        _boardManager = BoardManager::Instance();
    if (!_boardManager)
        return;
    for (const ItemControllerBase* item : _boardManager->GetAllItems()) {
        const ItemData* data = item->GetItemData();
        if (data && !ShouldExcludeFromInventory(*item))
            ++_currentInventory[data->itemId];
    }
    lumi::Log::Info(lumi::Format("Inventory updated: {0} different item types", _currentInventory.size()));
    Signals::Get<GameSignals::InventoryRefreshedSignal>().Dispatch();
}

bool InventoryManager::ShouldExcludeFromInventory(const ItemControllerBase& item) {
    const std::vector<ItemEffect*> effects = item.GetAllEffects();
    // One flagged effect is enough to leave the item out; an item without effects is counted.
    return std::any_of(effects.begin(), effects.end(),
                       [](const ItemEffect* effect) { return effect->excludeFromInventory; });
}

std::vector<ItemControllerBase*> InventoryManager::GetValidItemsForOrders() const {
    // A const method, so a board found here is used but not kept.
    BoardManager* board = _boardManager ? _boardManager.Get() : BoardManager::Instance();
    return board ? board->GetValidItemsForOrders() : std::vector<ItemControllerBase*>{};
}

void InventoryManager::UpdateOrderRequirements(const std::vector<std::shared_ptr<Order>>& activeOrders) {
    _currentOrderRequirements.clear();
    _requestedItemIds.clear();
    for (const std::shared_ptr<Order>& order : activeOrders) {
        if (!order)
            continue;
        // Requirements has already merged repeated ids and dropped rows of 0 or less, so only real
        // needs are added.
        for (const Order::OrderItem& row : order->Requirements()) {
            // Sums over the orders: one asking for 2 and another for 3 of the same id give 5.
            _currentOrderRequirements[row.itemId] += row.quantity;
            _requestedItemIds.insert(row.itemId);
        }
    }
    Signals::Get<OrderRequirementsChangedSignal>().Dispatch();
}

int InventoryManager::GetItemCount(const std::string& itemId) const {
    auto found = _currentInventory.find(itemId);
    return found == _currentInventory.end() ? 0 : found->second;
}

int InventoryManager::GetOrderRequirement(const std::string& itemId) const {
    auto found = _currentOrderRequirements.find(itemId);
    return found == _currentOrderRequirements.end() ? 0 : found->second;
}

bool InventoryManager::CanCompleteOrder(const Order& order) const {
    // Fetched once for all rows.
    const std::vector<ItemControllerBase*> valid = GetValidItemsForOrders();
    for (const Order::OrderItem& row : order.Requirements()) {
        const auto present =
            std::count_if(valid.begin(), valid.end(), [&row](const ItemControllerBase* item) {
                return item->GetItemData() && item->GetItemData()->itemId == row.itemId;
            });
        // Each row is checked by itself, which works only because an id has a single row: two rows
        // of 2 would both pass with 3 items on the board. An order with no rows passes.
        if (present < row.quantity)
            return false;
    }
    return true;
}
