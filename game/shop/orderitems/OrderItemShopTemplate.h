#pragma once

namespace lumi {
class Object;
}
class OrderItemShopPanel;

// The order-item shop panel, built in code under a row of the shop window: three item slots side
// by side, the empty label in their place, and the paid refresh button below them.
namespace OrderItemShopTemplate {
OrderItemShopPanel* Build(lumi::Object& row);
}
