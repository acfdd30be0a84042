#include "game/orders/OrderSideTemplate.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/orders/InventoryManager.h"
#include "game/orders/OrderCompletion.h"
#include "game/orders/OrderManager.h"

namespace {

// Right of the prize button, under the status bar.
constexpr lumi::Vec2 kOffsetMin{144, -296};
constexpr lumi::Vec2 kOffsetMax{-12, -136};

}  // namespace

OrderManager* OrderSideTemplate::Build(lumi::Object& window) {
    lumi::Object* orders = window.CreateChild("Orders");
    orders->Rect().SetAnchors({0, 1}, {1, 1});
    orders->Rect().SetOffsetMin(kOffsetMin);
    orders->Rect().SetOffsetMax(kOffsetMax);
    orders->AddComponent<InventoryManager>();
    auto* manager = orders->AddComponent<OrderManager>();
    orders->AddComponent<OrderCompletion>()->orderManager = manager;
    return manager;
}
