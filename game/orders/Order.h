#pragma once

#include <string>
#include <vector>

#include "engine/data/Json.h"

// One customer order: who asks, which items in which quantities, the coins it pays and the level
// it belongs to. One shared record per order for the whole run.
struct Order {
    // One required-item row.
    struct OrderItem {
        std::string itemId;
        int quantity = 0;
    };

    std::string orderId;
    std::string customerId;
    std::vector<OrderItem> requiredItems;  // in file order
    int reward = 0;                        // coins
    int unlockLevel = 0;
    bool isCompleted = false;
};

LUMI_JSON_RECORD(Order::OrderItem, itemId, quantity)
LUMI_JSON_RECORD(Order, orderId, customerId, requiredItems, reward, unlockLevel, isCompleted)
