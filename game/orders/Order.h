#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"

// One customer order: who asks, which items in which quantities, the coins it pays and the level
// it belongs to. There is one shared record per order for the whole run: the order store, the
// active orders, the order cards and the order signals all hold the same object, so a flag set
// through one is seen by all.
//
// The rows are kept as the order file wrote them. Everything that judges an order against the
// board reads Requirements(): a row repeated with the same item id counts as the sum of its
// quantities, and a row of quantity 0 or less asks for nothing.
struct Order : std::enable_shared_from_this<Order> {
    // One required-item row.
    struct OrderItem {
        std::string itemId;
        int quantity = 0;

        // No row asks for more than kMaxQuantity (the board holds 63 items), so the rows of one
        // id sum without overflow; 0 or less asks for nothing.
        static constexpr int kMaxQuantity = 1000;
        void HoldWithinRanges() { lumi::ReadLimits::Hold(quantity, 0, kMaxQuantity); }

        bool operator==(const OrderItem&) const = default;
    };

    std::string orderId;
    std::string customerId;
    std::vector<OrderItem> requiredItems;  // in file order
    int reward = 0;                        // coins
    int unlockLevel = 0;                   // loading turns 0 or less into 1
    bool isCompleted = false;

    // The latest level an order may wait for, far beyond what the order files hold.
    static constexpr int kMaxUnlockLevel = 10'000;
    // Coins from 0 to RewardData::kMaxAmount, an unlock level up to kMaxUnlockLevel.
    void HoldWithinRanges();

    // What the order asks for: one row per item id in the order the ids first appear, each with
    // the sum of the positive quantities of that id; ids asked for 0 times are left out.
    std::vector<OrderItem> Requirements() const;

    // Whether the board holds everything the order asks for in items that carry no effect
    // (false without the board item counts).
    bool CheckProgress() const;
    bool CanComplete() const { return CheckProgress() && !isCompleted; }

    // The share of the required items present in a map of item id to count, from 0 to 1; 1 for an
    // order that asks for nothing.
    float GetCompletionPercentageWithInventory(const std::map<std::string, int>& counts) const;
    // ... in the board item counts.
    float GetCompletionPercentage() const;
    // One row per item id that the counts are short of, with the missing quantity.
    std::vector<OrderItem> GetMissingItemsWithInventory(const std::map<std::string, int>& counts) const;
    std::vector<OrderItem> GetMissingItems() const;

    // "screw_1 x2, plant_1 x1", or "No items required".
    std::string GetRequiredItemsString() const;
    std::string ToString() const;

    // For testing: marks the order completed in memory, pays its coins and records it with the
    // player's progress; no order file is touched.
    void ForceComplete();
    void DebugOrderInfo() const;
};

LUMI_JSON_RECORD(Order::OrderItem, itemId, quantity)
LUMI_JSON_RECORD(Order, orderId, customerId, requiredItems, reward, unlockLevel, isCompleted)
