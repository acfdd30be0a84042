#pragma once

#include <string>
#include <vector>

#include "game/board/progress/PlayerProgress.h"
#include "game/orders/InventoryManager.h"
#include "game/orders/OrderManager.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "tests/game/orders/OrderFiles.h"
#include "tests/game/support/BoardFixture.h"

namespace order_test {

// The board of BoardFixture with the order side beside it: the board item counts, the order
// manager (not initialised yet) and order files shipped by the test.
class OrderSideFixture : public board_test::BoardFixture {
protected:
    OrderSideFixture() {
        scene.CreateObject("UITargetRegistry")->AddComponent<UITargetRegistry>();
        lumi::Object* side = canvas->CreateChild("Orders");
        counts = side->AddComponent<InventoryManager>();
        orders = side->AddComponent<OrderManager>();
        Step();
    }

    // Ships the orders as one file, loads the store and starts the manager at the level.
    void StartAt(int level, const std::vector<std::string>& orderObjects) {
        files.Ship("Orders", FileJson(orderObjects));
        files.Start();
        PlayerProgress::SetLevel(level);
        counts->Initialize();
        orders->Initialize();
    }
    std::vector<std::string> ActiveIds() const { return Ids(orders->GetActiveOrders()); }

    OrderFiles files;
    InventoryManager* counts = nullptr;
    OrderManager* orders = nullptr;
};

}  // namespace order_test
