/*
 * Answers what an order needs, how far the board covers it and what is missing. The calculations
 * start from Requirements, the cleaned form of requiredItems, while the text output shows the rows
 * as written. Progress and missing items are measured against the inventory manager's counts, but
 * CheckProgress asks for effect-free items on the board, so an order can stand at 100% and still
 * not be ready.
 */
#include "game/orders/Order.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/InventoryManager.h"
#include "game/orders/rewards/RewardData.h"

using lumi::Format;
using lumi::Log;

namespace {

int CountOf(const std::map<std::string, int>& counts, const std::string& itemId) {
    auto found = counts.find(itemId);
    return found == counts.end() ? 0 : found->second;
}

std::string JoinRows(const std::vector<Order::OrderItem>& rows) {
    std::string text;
    for (const Order::OrderItem& row : rows) {
        if (!text.empty())
            text += ", ";
        text += Format("{0} x{1}", row.itemId, row.quantity);
    }
    return text;
}

}  // namespace

void Order::HoldWithinRanges() {
    lumi::ReadLimits::Hold(reward, 0, RewardData::kMaxAmount);
    lumi::ReadLimits::Hold(unlockLevel, 0, kMaxUnlockLevel);
}

// Merges rows of the same id and drops those of 0 or less, keeping the order of first appearance:
// flour x2, sugar x0, flour x1 becomes flour x3. The result is a new list; requiredItems stays
// unchanged.
std::vector<Order::OrderItem> Order::Requirements() const {
    std::vector<OrderItem> rows;
    for (const OrderItem& row : requiredItems) {
        if (row.quantity <= 0)
            continue;
        auto same = std::find_if(rows.begin(), rows.end(),
                                 [&](const OrderItem& r) { return r.itemId == row.itemId; });
        if (same != rows.end())
            same->quantity += row.quantity;
        else
            rows.push_back(row);
    }
    return rows;
}

bool Order::CheckProgress() const {
    const InventoryManager* counts = InventoryManager::Instance();
    // Without an inventory manager no order counts as ready.
    return counts && counts->CanCompleteOrder(*this);
}

float Order::GetCompletionPercentageWithInventory(const std::map<std::string, int>& counts) const {
    const std::vector<OrderItem> rows = Requirements();
    // An order that needs nothing is complete; this also keeps the division below from having 0 as
    // its divisor.
    if (rows.empty())
        return 1;
    int required = 0, present = 0;
    for (const OrderItem& row : rows) {
        required += row.quantity;
        // Capped at what the row asks for, so a surplus of one item cannot make up for another:
        // needing 2 and 2 with 5 and 0 present gives 2 / 4 = 0.5.
        present += std::min(CountOf(counts, row.itemId), row.quantity);
    }
    return static_cast<float>(present) / static_cast<float>(required);
}

float Order::GetCompletionPercentage() const {
    const InventoryManager* counts = InventoryManager::Instance();
    if (!counts) {
        Log::Error("InventoryManager instance not found! Cannot get completion percentage.");
        return 0;
    }
    return GetCompletionPercentageWithInventory(counts->GetCurrentInventory());
}

std::vector<Order::OrderItem> Order::GetMissingItemsWithInventory(
    const std::map<std::string, int>& counts) const {
    std::vector<OrderItem> missing;
    for (const OrderItem& row : Requirements()) {
        // Needing 3 with 1 present leaves 2 missing; with 5 present the result is -2 and the row
        // is left out.
        const int short_ = row.quantity - CountOf(counts, row.itemId);
        if (short_ > 0)
            missing.push_back({row.itemId, short_});
    }
    return missing;
}

std::vector<Order::OrderItem> Order::GetMissingItems() const {
    const InventoryManager* counts = InventoryManager::Instance();
    if (!counts) {
        Log::Error("InventoryManager instance not found! Cannot get missing items.");
        // An empty list also means that nothing is missing, so only the logged error tells the two
        // apart.
        return {};
    }
    return GetMissingItemsWithInventory(counts->GetCurrentInventory());
}

std::string Order::GetRequiredItemsString() const {
    // Uses the raw rows, so repeated ids and zero quantities show up in the logs.
    return requiredItems.empty() ? "No items required" : JoinRows(requiredItems);
}

std::string Order::ToString() const {
    return Format("Order({0}, {1}, Level:{2}, Reward:{3}, ", orderId, customerId, unlockLevel, reward) +
           Format("Items:[{0}], Completed:{1})", GetRequiredItemsString(), isCompleted);
}

void Order::ForceComplete() {
    // Neither the board nor the requirements are looked at, and no items are taken here.
    isCompleted = true;
    PlayerProgress::AddCoins(reward);
    // Saving needs a shared owner. For an order not held by a shared_ptr, lock gives null: the
    // coins are added but no completion is saved.
    if (std::shared_ptr<Order> shared = weak_from_this().lock())
        PlayerProgress::SaveOrderCompletion(shared);
    Log::Info(Format("Order {0} force completed for testing! Reward: {1} coins", orderId, reward));
}

void Order::DebugOrderInfo() const {
    Log::Info("=== ORDER INFO: " + orderId + " ===");
    Log::Info("Customer: " + customerId);
    Log::Info(Format("Unlock Level: {0}", unlockLevel));
    Log::Info(Format("Reward: {0} coins", reward));
    Log::Info(std::string("Status: ") + (isCompleted ? "COMPLETED" : "AVAILABLE"));
    Log::Info("Required Items: " + GetRequiredItemsString());
    // Progress needs the manager's counts; without it these lines are left out and the rest is
    // still logged.
    if (InventoryManager::Instance()) {
        Log::Info(Format("Can Complete: {0}", CanComplete()));
        Log::Info(Format("Completion Percentage: {0:P0}", GetCompletionPercentage()));
        const std::vector<OrderItem> missing = GetMissingItems();
        if (!missing.empty())
            Log::Info("Missing Items: " + JoinRows(missing));
    }
    Log::Info("========================");
}
