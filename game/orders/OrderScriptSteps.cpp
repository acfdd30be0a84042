/*
 * Lets input scripts drive the order side: log its state, complete an active order, or put an
 * order's items on the board. A handler returns false when its arguments do not fit the step;
 * otherwise it returns true, even when the step had to be skipped, and reports the reason through
 * the context. Orders are numbered from 1 in the list the order manager returns, read afresh on
 * each call, so a number can mean another order once the list has changed.
 */
#include "game/orders/OrderScriptSteps.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/app/ScriptCommands.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemDatabase.h"
#include "game/orders/Order.h"
#include "game/orders/OrderCompletion.h"
#include "game/orders/OrderManager.h"

namespace {

using lumi::ScriptContext;
using lumi::ScriptLine;

bool ShowOrders(ScriptContext& context, const ScriptLine& line) {
    if (!line.args.empty())
        return false;
    if (const OrderManager* orders = context.GetScene().FindFirst<OrderManager>())
        orders->ShowCurrentLevelInfo();
    else
        context.Error("no order manager; skipped");
    return true;
}

bool CompleteOrder(ScriptContext& context, const ScriptLine& line) {
    const std::optional<int> number = line.args.size() == 1 ? line.Integer(0) : std::nullopt;
    if (!number)
        return false;
    OrderManager* orders = context.GetScene().FindFirst<OrderManager>();
    OrderCompletion* completion = context.GetScene().FindFirst<OrderCompletion>();
    if (!orders || !completion) {
        context.Error("no order side; skipped");
        return true;
    }
    const std::vector<std::shared_ptr<Order>> active = orders->GetActiveOrders();
    // Guards the index *number - 1 below; with no active orders every number is refused.
    if (*number < 1 || *number > static_cast<int64_t>(active.size())) {
        context.Error("no active order " + std::to_string(*number) + " (there are " +
                      std::to_string(active.size()) + "); skipped");
        return true;
    }
    // The coins rise from where the order's card stands in the band of orders.
    const lumi::Rect band = completion->Rect().WorldRect();
    // Middle of the card's slot as a fraction of the band, measured from the right, where order 1
    // stands. With three slots, order 1 gives 0.5 / 3 = 0.17, so x lies 0.83 of the width from the
    // left; order 3 gives 0.83 and x lies at 0.17.
    const float share = (static_cast<float>(*number) - 0.5f) / static_cast<float>(orders->maxActiveOrders);
    const lumi::Vec2 from{band.x + band.width * (1 - share), band.y + band.height / 2};
    const std::shared_ptr<Order>& order = active[*number - 1];
    lumi::Log::Info("[Script] Completing order " + order->orderId);
    if (!completion->TryCompleteOrder(order, from))
        context.Error("order " + order->orderId + " cannot be completed now; skipped");
    return true;
}

// Puts the items an active order asks for on free cells, as if the player had made them.
bool FillOrder(ScriptContext& context, const ScriptLine& line) {
    const std::optional<int> number = line.args.size() == 1 ? line.Integer(0) : std::nullopt;
    if (!number)
        return false;
    const OrderManager* orders = context.GetScene().FindFirst<OrderManager>();
    BoardManager* board = BoardManager::Instance();
    // Without an order manager the list is empty, so the range check below refuses the number and
    // no separate null test is needed.
    const std::vector<std::shared_ptr<Order>> active =
        orders ? orders->GetActiveOrders() : std::vector<std::shared_ptr<Order>>{};
    if (!board || *number < 1 || *number > static_cast<int64_t>(active.size())) {
        context.Error("no active order " + std::to_string(*number) + "; skipped");
        return true;
    }
    for (const Order::OrderItem& row : active[*number - 1]->Requirements()) {
        for (int i = 0; i < row.quantity; ++i) {
            // Read again for each unit, since the previous spawn changed the board.
            const std::vector<GridPos> free = board->GetAllEmptyPositions();
            ItemData* item = ItemDatabase::Find(row.itemId);
            // Stops the whole step, not just this row; items spawned before this point stay on the
            // board.
            if (free.empty() || !item) {
                context.Error("no free board cell or no item " + row.itemId + "; skipped");
                return true;
            }
            board->SpawnItem(item, free.front());
        }
    }
    return true;
}

}  // namespace

void OrderScriptSteps::Register() {
    lumi::ScriptCommands::Register("show-orders", "show-orders", ShowOrders);
    lumi::ScriptCommands::Register("complete-order", "complete-order N", CompleteOrder);
    lumi::ScriptCommands::Register("fill-order", "fill-order N", FillOrder);
}
