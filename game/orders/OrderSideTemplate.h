#pragma once

namespace lumi {
class Object;
}  // namespace lumi

class InventoryManager;
class OrderManager;
class OrdersPanel;

// The order side of the main window, built in code: the band between the status bar and the board
// that holds the orders strip, with the order manager, the board item counts, the completion
// sequence and the customers' speech beside it.
class OrderSideTemplate {
public:
    struct Parts {
        OrderManager* orders;
        InventoryManager* counts;
        OrdersPanel* strip;
    };
    static Parts Build(lumi::Object& window);
};
