/*
 * Logs what the item helper knows about the active orders, from const methods meant for reading
 * the log. One dump prints the suggestion already stored in the helper's fields; the other two do
 * not read those fields and instead call CalculateEnergyForItem for each requirement of each
 * uncompleted order. Those two take one inventory snapshot up front, while the shortfall they
 * print comes from CountOf.
 */
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/orders/InventoryManager.h"
#include "game/orders/Order.h"
#include "game/orders/OrderManager.h"
#include "game/orders/hints/NextItemHelper.h"

using lumi::Format;
using lumi::Log;

void NextItemHelper::DebugCurrentSuggestion() const {
    if (_currentSuggestedItemId.empty()) {
        Log::Info("[NextItemHelper] No current suggestion");
        return;
    }
    Log::Info("=== Current Suggestion Debug ===");
    Log::Info("Item: " + NameOf(_currentSuggestedItemId));
    Log::Info(Format("Total Energy Needed: {0}", _currentEnergyNeeded));
    Log::Info(Format("Required Quantity: {0}", _currentRequiredQuantity));
    Log::Info(Format("Current Count: {0}", CountOf(_currentSuggestedItemId)));
    // With an empty merge path the dump ends at the count, with neither the path nor the
    // availability list.
    if (!_currentMergePath.empty()) {
        std::string path;
        for (const std::string& id : _currentMergePath)
            path += (path.empty() ? "" : " → ") + NameOf(id);
        Log::Info("Merge Path: " + path);
        Log::Info("Available items in path:");
        for (const std::string& id : _currentMergePath)
            Log::Info(Format("  - {0}: {1} available", NameOf(id), CountOf(id)));
    }
}

void NextItemHelper::DebugAllOrderItems() const {
    const OrderManager* orders = _orderManager.Get();
    // The null test has to come first, as the second operand calls through the pointer.
    if (!orders || orders->GetActiveOrders().empty()) {
        Log::Info("[NextItemHelper] No active orders");
        return;
    }
    // Taken once and const, so each row is costed against the same stock and nothing is set aside
    // for the rows before it. Without an inventory manager the counts are empty.
    const Counts counts = _inventoryManager ? _inventoryManager->GetCurrentInventory() : Counts{};
    Log::Info("=== All Order Items Energy Analysis ===");
    for (const std::shared_ptr<Order>& order : orders->GetActiveOrders()) {
        if (order->isCompleted)
            continue;
        Log::Info("Order: " + order->orderId);
        for (const Order::OrderItem& row : order->Requirements()) {
            const std::optional<ItemSuggestion> suggestion = CalculateEnergyForItem(row.itemId, counts);
            if (!suggestion) {
                Log::Info("  - " + row.itemId + ": NO VALID PATH FOUND!");
                continue;
            }
            // The shortfall, costed at totalEnergy per item: quantity 3 with 1 counted gives 2,
            // and at 10 energy each the line shows 20 (10 per item).
            const int missing = row.quantity - CountOf(row.itemId);
            Log::Info(Format("  - {0}: Need {1}, Energy: {2} ({3} per item)", NameOf(row.itemId), missing,
                             missing * suggestion->totalEnergy, suggestion->totalEnergy));
        }
    }
}

void NextItemHelper::DebugCurrentSituation() const {
    Log::Info("=== Current Order Analysis ===");
    const OrderManager* orders = _orderManager.Get();
    // The heading is already logged here, so it stands alone when there is no order manager.
    if (!orders)
        return;
    const Counts counts = _inventoryManager ? _inventoryManager->GetCurrentInventory() : Counts{};
    for (const std::shared_ptr<Order>& order : orders->GetActiveOrders()) {
        if (order->isCompleted)
            continue;
        for (const Order::OrderItem& row : order->Requirements()) {
            // Null for an id the database does not find: name and level then print as empty text
            // and the row is still analysed.
            const ItemData* item = ItemDatabase::Find(row.itemId);
            const int missing = row.quantity - CountOf(row.itemId);
            Log::Info(Format("Item: {0} (Level {1})", item ? item->itemName : std::string(),
                             item ? std::to_string(item->level) : std::string()));
            Log::Info(Format("  - Current: {0}, Needed: {1}", CountOf(row.itemId), missing));
            // Asks whether the snapshot has an entry for the id, not how many.
            Log::Info(Format("  - In Inventory: {0}", counts.contains(row.itemId) ? "True" : "False"));
            if (const std::optional<ItemSuggestion> suggestion = CalculateEnergyForItem(row.itemId, counts)) {
                Log::Info(Format("  - Energy per item: {0}", suggestion->totalEnergy));
                Log::Info(Format("  - Total energy: {0}", suggestion->totalEnergy * missing));
            } else {
                Log::Info("  - NO VALID PATH FOUND!");
            }
        }
    }
}
