#pragma once

namespace lumi {
class Object;
}  // namespace lumi

class OrderManager;

// The order side of the main window, built in code: the band between the status bar and the board
// where the orders go, carrying the order manager, the board item counts and the completion
// sequence.
class OrderSideTemplate {
public:
    static OrderManager* Build(lumi::Object& window);
};
