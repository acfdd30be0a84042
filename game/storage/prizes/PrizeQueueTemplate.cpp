/*
 * Builds the prize button and the slot shown on it, and fills in the references their components
 * work with. Build puts the PrizeQueue on the button itself and makes the button its container,
 * with Slot as the template; the queue then calls Slot each time it needs a view for a new top
 * prize. The slot comes back without a prize: CreateCurrentSlot in PrizeQueue passes that in
 * through Setup.
 */
#include "game/storage/prizes/PrizeQueueTemplate.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/scene/UiBuilders.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "game/storage/prizes/PrizeSlotUI.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Color kButtonColor{1, 0.97f, 0.9f, 0.95f};
constexpr Color kCollectableColor{0.55f, 0.85f, 0.45f, 1};
constexpr Color kHoverColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kRingColor{1, 1, 1, 0.9f};
constexpr Color kBadgeColor{0.85f, 0.25f, 0.3f, 1};
constexpr Color kCounterColor{0.29f, 0.22f, 0.47f, 0.92f};

}  // namespace

PrizeQueue* PrizeQueueTemplate::Build(Object& parent) {
    Object* button = parent.CreateChild("PrizeButton");
    AddImage(*button, "panel:rounded", kButtonColor);

    Object* empty = button->CreateChild("EmptyState");
    empty->Rect().Stretch({18, 18}, {18, 18});
    AddImage(*empty, "emoji:🎀", Color{1, 1, 1, 0.35f})->SetPreserveAspect(true);

    // The second child after EmptyState; a slot later takes index 1 and moves the counter up by
    // one.
    Object* counter = button->CreateChild("Counter");
    counter->Rect().Place({0.5f, 0}, {0, -4}, {84, 30});
    AddImage(*counter, "button:pill", kCounterColor);

    auto* queue = button->AddComponent<PrizeQueue>();
    queue->prizeContainer = button;
    queue->prizeSlotPrefab = &Slot;
    queue->emptyStateObject = empty;
    queue->prizeCountText = AddText(*counter, 20, Color::White());
    return queue;
}

PrizeSlotUI* PrizeQueueTemplate::Slot(Object& parent) {
    Object* slot = parent.CreateChild("PrizeSlot");
    slot->Rect().Stretch({10, 22}, {10, 10});
    // Above the counter pill, under which it would otherwise be drawn.
    slot->SetSiblingIndex(1);
    auto* plate = AddImage(*slot, "panel:rounded", kCollectableColor, true);

    Object* ring = slot->CreateChild("CollectableIndicator");
    ring->Rect().Stretch({2, 2}, {2, 2});
    AddImage(*ring, "panel:outline", kRingColor);

    Object* highlight = slot->CreateChild("Highlight");
    // Negative insets carry the outline 6 units past the slot on every side.
    highlight->Rect().Stretch({-6, -6}, {-6, -6});
    AddImage(*highlight, "panel:outline", kHoverColor);
    // Hidden until PrizeSlotUI::OnPointerEnter turns it on.
    highlight->SetActive(false);

    Object* icon = slot->CreateChild("Icon");
    icon->Rect().Stretch({10, 10}, {10, 10});
    // The sprite follows in PrizeSlotUI::UpdateDisplay, from the item's icon.
    auto* iconImage = AddImage(*icon, "", Color::White());
    iconImage->SetPreserveAspect(true);

    Object* badge = slot->CreateChild("Quantity");
    badge->Rect().Place({1, 1}, {-6, -6}, {34, 34});
    AddImage(*badge, "shape:circle", kBadgeColor);

    auto* view = slot->AddComponent<PrizeSlotUI>();
    view->backgroundImage = plate;
    view->collectableIndicator = ring;
    view->highlightEffect = highlight;
    view->itemIcon = iconImage;
    view->quantityText = AddText(*badge, 20, Color::White());  // drawn over the badge, hidden with it
    // The same colour as the plate above, since the slot paints the plate with it in Setup and
    // tints back to it when the pointer leaves.
    view->collectableColor = kCollectableColor;
    view->hoverColor = kHoverColor;
    return view;
}
