/*
 * Builds the strip, its cards and their rows as trees of objects, and stores the parts that change
 * later in the fields of the component that will change them. The three levels are joined by
 * function pointers: Strip gives the panel Card as its card builder, and each card's widget gets
 * RequirementRow, which it calls for every requirement when it is initialized. What depends on an
 * order is filled in or switched on later by those components, so the builders need no order.
 */
#include "game/orders/cards/OrderCardTemplates.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/orders/cards/CustomerOrderWidget.h"
#include "game/orders/cards/OrderRequirementWidget.h"
#include "game/orders/cards/OrdersPanel.h"
#include "game/scene/UiBuilders.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

// Also passed to the panel as its card size, so both work from the same figures. Three cards with
// two gaps of 12 take 3 * 180 + 2 * 12 = 564.
constexpr Vec2 kCardSize{180, 160};
constexpr float kCardSpacing = 12;
constexpr float kRowHeight = 21;
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kCenter{0.5f, 0.5f};

constexpr Color kCardColor{1, 0.98f, 0.94f, 1};
constexpr Color kShadowColor{0.25f, 0.16f, 0.08f, 0.35f};
constexpr Color kInkColor{0.29f, 0.2f, 0.14f, 1};
// Shared by the outline and the complete button, which the widget shows under the same condition.
constexpr Color kReadyColor{0.24f, 0.7f, 0.36f, 1};
constexpr Color kPillColor{0.96f, 0.9f, 0.78f, 1};
constexpr Color kMessageColor{0.45f, 0.36f, 0.28f, 1};

// While there is no order.
constexpr const char* kNoOrders =
    "فعلاً سفارشی نیست؛ مشتری‌ها به‌زودی می‌آیند.";
// On the complete button: hand the order in.
constexpr const char* kComplete = "تحویل";

// A Persian label over the whole of its object, wrapping and shrinking into it.
lumi::RtlText* AddFittedText(Object& object, int minSize, int maxSize, Color color,
                             lumi::TextAlignment alignment) {
    // Created at the largest size, which is also the upper bound; auto size can then go down to
    // minSize for long text.
    lumi::RtlText* text = AddText(object, maxSize, color);
    text->SetAlignment(alignment);
    text->SetWrapping(true);
    text->SetAutoSize(true);
    text->SetAutoSizeRange(minSize, maxSize);
    return text;
}

void BuildHeader(Object& card, CustomerOrderWidget& widget) {
    Object* avatar = AddChild(card, "Avatar", kTopRight, {-8, -8}, {46, 46});
    widget.customerBackdrop = AddImage(*avatar, "shape:circle", Color::White());
    // Centred on the disc, leaving a rim of (46 - 36) / 2 = 5 around the picture.
    Object* icon = AddChild(*avatar, "CustomerIcon", kCenter, {}, {36, 36});
    widget.customerIcon = AddImage(*icon, "", Color::White());
    widget.customerIcon->SetPreserveAspect(true);

    Object* name = card.CreateChild("CustomerName");
    name->Rect().SetAnchors({0, 1}, {1, 1});
    name->Rect().SetPivot({0.5f, 1});
    name->Rect().SetOffsetMin({10, -54});
    // Ends 60 short of the card's right edge to clear the avatar: its inset of 8 and width of 46
    // take 54, which leaves a gap of 6.
    name->Rect().SetOffsetMax({-60, -6});
    widget.customerNameText = AddFittedText(
        *name, 12, 19, kInkColor, {lumi::HorizontalAlignment::Right, lumi::VerticalAlignment::Middle});
}

void BuildRequirements(Object& card, CustomerOrderWidget& widget) {
    Object* rows = card.CreateChild("Requirements");
    rows->Rect().SetAnchors({0, 1}, {1, 1});
    rows->Rect().SetPivot({0.5f, 1});
    // The rows' area runs from 58 to 124 below the card's top, starting 4 under the name, which
    // ends at 54.
    rows->Rect().SetOffsetMin({8, -124});
    rows->Rect().SetOffsetMax({-8, -58});
    auto* layout = rows->AddComponent<lumi::VerticalLayoutGroup>();
    layout->SetSpacing(2);
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildAlignment(lumi::ChildAlignment::UpperRight);
    widget.requirementsContainer = rows;
    // Only stored here; the widget calls it later with the container above as the parent.
    widget.requirementPrefab = &OrderCardTemplates::RequirementRow;
}

void BuildReward(Object& card, CustomerOrderWidget& widget) {
    Object* pill = AddChild(card, "Reward", kBottomLeft, {8, 8}, {72, 30});
    AddImage(*pill, "button:pill", kPillColor);
    Object* coin = AddChild(*pill, "Coin", {0, 0.5f}, {4, 0}, {24, 24});
    AddImage(*coin, "emoji:🪙", Color::White())->SetPreserveAspect(true);
    Object* amount = pill->CreateChild("Amount");
    // The left inset of 28 is the coin's offset of 4 plus its width of 24, so the amount starts
    // where the coin ends.
    amount->Rect().Stretch({28, 0}, {6, 0});
    widget.rewardText = AddFittedText(*amount, 12, 18, kInkColor,
                                      {lumi::HorizontalAlignment::Center, lumi::VerticalAlignment::Middle});
}

void BuildCompletion(Object& card, CustomerOrderWidget& widget) {
    Object* button = AddChild(card, "CompleteButton", kBottomRight, {-8, 6}, {88, 34});
    AddImage(*button, "button:pill", kReadyColor, true);
    Object* label = button->CreateChild("Label");
    label->Rect().Stretch({6, 2}, {6, 0});
    AddFittedText(*label, 12, 19, Color::White(),
                  {lumi::HorizontalAlignment::Center, lumi::VerticalAlignment::Middle})
        ->SetText(kComplete);
    auto* press = button->AddComponent<lumi::Button>();
    press->SetPressScale(0.92f);
    // Hidden until the widget's UpdateCompletionStatus finds that the order can be completed.
    button->SetActive(false);
    widget.completeButton = press;

    Object* done = card.CreateChild("CompletedOverlay");
    done->Rect().Stretch();
    // Covers the whole card in its own colour, slightly see-through, so the order remains faintly
    // visible under the mark.
    AddImage(*done, "panel:rounded", kCardColor.WithAlpha(0.85f));
    Object* mark = AddChild(*done, "Mark", kCenter, {}, {64, 64});
    AddImage(*mark, "emoji:✅", Color::White())->SetPreserveAspect(true);
    done->SetActive(false);
    widget.completedOverlay = done;
}

}  // namespace

// The panel component goes on the strip itself, while the cards go into the row below it. The
// message is a sibling of that row, so it takes no part in the row's layout or width.
OrdersPanel* OrderCardTemplates::Strip(Object& band) {
    Object* strip = band.CreateChild("OrdersPanel");
    strip->Rect().Stretch();
    Object* message = strip->CreateChild("NoOrdersMessage");
    message->Rect().Stretch({8, 0}, {8, 0});
    AddFittedText(*message, 14, 22, kMessageColor,
                  {lumi::HorizontalAlignment::Center, lumi::VerticalAlignment::Middle})
        ->SetText(kNoOrders);
    message->SetActive(false);

    // The row grows from the right edge to the left: the first slot is the front of the queue.
    Object* row = strip->CreateChild("OrdersContainer");
    row->Rect().SetAnchors({1, 0}, {1, 1});
    row->Rect().SetPivot({1, 0.5f});
    // The height follows the band through the anchors, and the width comes from the fitter below.
    // With the pivot on the right edge, added width extends to the left: two cards give 2 * 180 +
    // 12 = 372.
    row->Rect().SetSizeDelta({0, 0});
    auto* layout = row->AddComponent<lumi::HorizontalLayoutGroup>();
    layout->SetSpacing(kCardSpacing);
    // Puts the first child at the right end; without it the front of the queue would stand
    // leftmost and shift as cards are added.
    layout->SetReverseArrangement(true);
    layout->SetChildAlignment(lumi::ChildAlignment::MiddleRight);
    row->AddComponent<lumi::ContentSizeFitter>()->SetHorizontalFit(
        lumi::ContentSizeFitter::FitMode::PreferredSize);

    auto* panel = strip->AddComponent<OrdersPanel>();
    panel->ordersContainer = row;
    panel->orderWidgetPrefab = &OrderCardTemplates::Card;
    panel->cardSize = kCardSize;
    panel->noOrdersMessage = message;
    return panel;
}

Object* OrderCardTemplates::Card(Object& parent) {
    Object* card = parent.CreateChild("OrderCard");
    card->Rect().SetSizeDelta(kCardSize);
    card->AddComponent<lumi::CanvasGroup>();
    // Added before the parts are built, because the Build functions write their objects into its
    // fields.
    auto* widget = card->AddComponent<CustomerOrderWidget>();

    Object* shadow = card->CreateChild("Shadow");
    // Negative insets reach past the card: 4 on either side, 8 below and 2 above, so the shadow
    // seems to fall downwards.
    shadow->Rect().Stretch({-4, -8}, {-4, -2});
    AddImage(*shadow, "panel:shadow", kShadowColor);
    Object* background = card->CreateChild("Background");
    background->Rect().Stretch();
    AddImage(*background, "panel:rounded", kCardColor, true);
    Object* ready = card->CreateChild("CanCompleteIndicator");
    // The outline stands 3 outside the card on each side, 186 by 166 in all.
    ready->Rect().Stretch({-3, -3}, {-3, -3});
    AddImage(*ready, "panel:outline", kReadyColor);
    ready->SetActive(false);
    widget->canCompleteIndicator = ready;

    BuildHeader(*card, *widget);
    BuildRequirements(*card, *widget);
    BuildReward(*card, *widget);
    BuildCompletion(*card, *widget);
    return card;
}

Object* OrderCardTemplates::RequirementRow(Object& parent) {
    Object* row = parent.CreateChild("Requirement");
    // The width matches the container, 180 less 8 on either side; the container's layout group
    // controls it from then on.
    row->Rect().SetSizeDelta({164, kRowHeight});
    auto* element = row->AddComponent<lumi::LayoutElement>();
    // Preferred and minimum height are equal, so the row asks the layout for the same height
    // whatever its labels hold.
    element->SetPreferredHeight(kRowHeight);
    element->SetMinHeight(kRowHeight);
    auto* widget = row->AddComponent<OrderRequirementWidget>();
    // Hits anywhere on the row open the item's info.
    AddImage(*row, "", Color::Clear(), true);
    // Has no listener yet; the row's Initialize adds one when the item is known.
    widget->itemButton = row->AddComponent<lumi::Button>();

    Object* icon = AddChild(*row, "Icon", {1, 0.5f}, {0, 0}, {24, 24});
    widget->itemIcon = AddImage(*icon, "", Color::White());
    widget->itemIcon->SetPreserveAspect(true);
    // The labels stand a little taller than the row: Persian needs room above and below its letters.
    Object* name = row->CreateChild("Name");
    // Fills what the other parts leave: 44 on the left for the done mark and the quantity (20 +
    // 24), 28 on the right for the 24-wide icon and a gap of 4. In a row of 164 that gives the
    // name 92.
    name->Rect().Stretch({44, -6}, {28, -6});
    widget->itemNameText = AddFittedText(*name, 11, 16, kInkColor,
                                         {lumi::HorizontalAlignment::Right, lumi::VerticalAlignment::Middle});
    Object* quantity = AddChild(*row, "Quantity", {0, 0.5f}, {20, 0}, {24, 32});
    widget->quantityText = AddFittedText(
        *quantity, 11, 17, kInkColor, {lumi::HorizontalAlignment::Center, lumi::VerticalAlignment::Middle});
    Object* mark = AddChild(*row, "Done", {0, 0.5f}, {0, 0}, {19, 19});
    AddImage(*mark, "emoji:✅", Color::White())->SetPreserveAspect(true);
    // Left active here; the row's Initialize hides it.
    widget->completedIndicator = mark;
    return row;
}
