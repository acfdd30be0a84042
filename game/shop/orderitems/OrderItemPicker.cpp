/*
 * Chooses the items in two rounds, first from the active orders and then from the whole database,
 * so that a few picks help the player's orders. One set of ids, filled in the first round, keeps
 * the second from repeating them.
 */
#include "game/shop/orderitems/OrderItemPicker.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/clock/Random.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/orders/Order.h"

std::vector<ItemData*> OrderItemPicker::PickItems(const std::vector<std::shared_ptr<Order>>& activeOrders,
                                                  int count, int highLevelThreshold) {
    std::vector<ItemData*> candidates;
    std::set<std::string> seen;
    for (const std::shared_ptr<Order>& order : activeOrders) {
        if (!order)
            continue;
        for (const Order::OrderItem& required : order->requiredItems) {
            if (required.itemId.empty() || seen.contains(required.itemId))
                continue;
            ItemData* item = ItemDatabase::GetItem(required.itemId);
            if (item && item->level > highLevelThreshold) {
                candidates.push_back(item);
                seen.insert(required.itemId);
            }
        }
    }
    lumi::Random::Shuffle(candidates);
    // The upper bound is exclusive, so this gives 1 or 2.
    const int fromOrders = lumi::Random::Range(1, 3);
    std::vector<ItemData*> picks(candidates.begin(),
                                 candidates.begin() + std::min<size_t>(fromOrders, candidates.size()));

    if (static_cast<int>(picks.size()) < count) {
        std::vector<ItemData*> others;
        for (ItemData* item : ItemDatabase::GetAllItems()) {
            // The set holds every order candidate, also those not picked, so an order item left
            // out above does not return as a filler.
            if (item && item->level > highLevelThreshold && !seen.contains(item->itemId))
                others.push_back(item);
        }
        lumi::Random::Shuffle(others);
        // The check above keeps this unsigned subtraction from wrapping. For a count of 6 with 2
        // picks, 4 are missing, or fewer if the database has fewer.
        const size_t missing = std::min(others.size(), static_cast<size_t>(count) - picks.size());
        picks.insert(picks.end(), others.begin(), others.begin() + static_cast<std::ptrdiff_t>(missing));
    }
    lumi::Random::Shuffle(picks);
    return picks;
}
