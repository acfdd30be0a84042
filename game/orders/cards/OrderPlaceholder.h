#pragma once

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/orders/cards/CustomerOrderWidget.h"

struct Order;

// One slot of the orders strip: the layout slot, the card in it and the order it shows.
struct OrderPlaceholder {
    explicit OrderPlaceholder(lumi::Object* slot) : placeholder(slot) {}

    lumi::Ref<lumi::Object> placeholder;  // "OrderPlaceholder_" + the order id
    lumi::Ref<CustomerOrderWidget> widget;
    std::shared_ptr<Order> order;
    bool canComplete = false;  // as last computed
};
