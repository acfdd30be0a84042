#pragma once

#include <memory>
#include <vector>

class ItemData;
struct Order;

// The daily picks of the order-item shop: one or two of the high-level items the active orders
// ask for (their order, each id once, shuffled), filled up with other random high-level items of
// the item database, then shuffled. "High" means a level above the threshold. The list is
// shorter than asked when there are too few such items. Uses the shared random generator.
class OrderItemPicker {
public:
    static std::vector<ItemData*> PickItems(const std::vector<std::shared_ptr<Order>>& activeOrders,
                                            int count, int highLevelThreshold);
};
