/*
 * Builds the order side's band under the given window and links its components to one another. The
 * order of the steps follows those links: the order manager exists before the completion sequence
 * is pointed at it, and the strip before the customers' speech is.
 */
#include "game/orders/OrderSideTemplate.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/orders/InventoryManager.h"
#include "game/orders/OrderCompletion.h"
#include "game/orders/OrderManager.h"
#include "game/orders/cards/OrderCardTemplates.h"
#include "game/orders/cards/OrdersPanel.h"
#include "game/orders/customers/CustomerDialogueManager.h"

namespace {

// Right of the prize button, under the status bar, above the board: room for three cards.
constexpr lumi::Vec2 kOffsetMin{144, -296};
// Measured from the window's top edge, so the band is 296 - 136 = 160 high, the height of a card.
constexpr lumi::Vec2 kOffsetMax{-12, -136};

}  // namespace

OrderSideTemplate::Parts OrderSideTemplate::Build(lumi::Object& window) {
    lumi::Object* band = window.CreateChild("Orders");
    band->Rect().SetAnchors({0, 1}, {1, 1});
    band->Rect().SetOffsetMin(kOffsetMin);
    band->Rect().SetOffsetMax(kOffsetMax);
    Parts parts{};
    parts.counts = band->AddComponent<InventoryManager>();
    parts.orders = band->AddComponent<OrderManager>();
    band->AddComponent<OrderCompletion>()->orderManager = parts.orders;
    parts.strip = OrderCardTemplates::Strip(*band);
    parts.strip->inventoryManager = parts.counts;
    band->AddComponent<CustomerDialogueManager>()->_ordersPanel = parts.strip;
    return parts;
}
