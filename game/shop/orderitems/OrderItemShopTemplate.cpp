/*
 * Builds the paid item panel under a given row and wires its parts together. Build makes the panel
 * component, fills its slots with widgets from BuildSlot, then adds the empty label and the
 * refresh button. The slots' pictures, names and prices start blank here and are filled by the
 * widget's Initialize. The row stays inactive until the last field is set, so activation has to
 * remain the final step.
 */
#include "game/shop/orderitems/OrderItemShopTemplate.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"
#include "game/shop/orderitems/OrderItemShopPanel.h"
#include "game/shop/orderitems/OrderItemShopWidget.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr int kSlots = 3;
constexpr Vec2 kSlotSize{214, 170};
// The 214 slot width plus a gap of 12.
constexpr float kSlotStep = 226;

constexpr Color kSlotColor{0.93f, 0.96f, 1, 1};
constexpr Color kInkColor{0.2f, 0.2f, 0.35f, 1};
constexpr Color kBuyColor{0.3f, 0.55f, 0.9f, 1};
constexpr Color kRefreshColor{0.6f, 0.45f, 0.85f, 1};

// Going down the slot, the icon covers 8 to 76, the name 80 to 110, and the buy button starts at
// 112 of the 170 height, so no part can grow much without an overlap.
OrderItemShopWidget* BuildSlot(Object& row, int index) {
    // The first slot on the right, as the row reads.
    const float x = (static_cast<float>(kSlots - 1) / 2 - static_cast<float>(index)) * kSlotStep;
    // With three slots, index 0 lands at x 226, index 1 at 0 and index 2 at -226.
    Object* slot = AddChild(row, "Slot" + std::to_string(index), kTop, {x, 0}, kSlotSize);
    AddImage(*slot, "panel:rounded", kSlotColor, true);
    auto* widget = slot->AddComponent<OrderItemShopWidget>();
    Object* icon = AddChild(*slot, "Icon", kTop, {0, -8}, {68, 68});
    widget->itemIcon = AddImage(*icon, "", Color::White());
    widget->itemIcon->SetPreserveAspect(true);
    widget->itemNameText = AddLabel(*slot, "Name", kTop, {0, -80}, {200, 30}, 22, kInkColor);
    // Sits on the name label's own object, since Initialize sets the name through a table
    // reference and not as plain text.
    widget->itemLocalized = widget->itemNameText->GetObject().AddComponent<lumi::LocalizedString>();
    lumi::RtlText* cost = nullptr;
    widget->buyButton = AddIconLabelButton(*slot, "BuyButton", kBottom, {0, 10}, {150, 48}, "button:pill", kBuyColor,
                                           "emoji:💎", "", 26, Color::White(), &cost);
    widget->gemCostText = cost;
    return widget;
}

}  // namespace

OrderItemShopPanel* OrderItemShopTemplate::Build(Object& row) {
    // Inactive while it is put together: the panel shows today's picks when it becomes active.
    row.SetActive(false);
    auto* panel = row.AddComponent<OrderItemShopPanel>();
    for (int i = 0; i < kSlots; ++i)
        panel->slots.emplace_back(BuildSlot(row, i));
    panel->emptyLabel =
        &AddLabel(row, "EmptyLabel", kTop, {0, -60}, {640, 50}, 26, kInkColor, "امروز آیتمی برای فروش نیست")
             ->GetObject();
    lumi::RtlText* cost = nullptr;
    panel->refreshButton = AddIconLabelButton(row, "RefreshButton", kBottom, {0, 0}, {240, 50}, "button:pill",
                                              kRefreshColor, "emoji:💎", "", 24, Color::White(), &cost);
    panel->refreshCostText = cost;
    // The refresh sign at the other end, the price between.
    Object* again = AddChild(panel->refreshButton->GetObject(), "Refresh", {0, 0.5f}, {14, 0}, {30, 30});
    AddImage(*again, "emoji:🔄", Color::White())->SetPreserveAspect(true);
    // Moves the label's left edge in to leave room for the refresh sign.
    panel->refreshButton->GetObject().Find("Label")->Rect().SetOffsetMin({50, 2});
    row.SetActive(true);
    return panel;
}
