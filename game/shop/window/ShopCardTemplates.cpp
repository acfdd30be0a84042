/*
 * Builds the two kinds of package card out of shared steps. BuildCard makes the sized root with
 * its ShopWidget, then AddPicture, AddRewardSlots and AddButtons add their parts and store them in
 * that widget. Bundle and Single differ mainly in size, colour, vertical offsets and the tag that
 * Bundle adds. Pictures, names, prices and amounts stay blank until ShopWidget::Initialize fills
 * them from a package.
 */
#include "game/shop/window/ShopCardTemplates.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"
#include "game/shop/window/ShopRewardItem.h"
#include "game/shop/window/ShopWidget.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kBundleSize{214, 318};
// ShopWindowTemplate lays these cards out in grid cells of the same 214 by 250, so the two have to
// change together.
constexpr Vec2 kSingleSize{214, 250};
constexpr Vec2 kSlotSize{64, 70};
constexpr float kSlotGap = 4;
constexpr int kRewardSlots = 3;  // the most a package pays

constexpr Color kCardColor{1, 0.97f, 0.9f, 1};
constexpr Color kBundleColor{0.99f, 0.9f, 0.72f, 1};
constexpr Color kInkColor{0.3f, 0.18f, 0.08f, 1};
constexpr Color kPriceColor{0.24f, 0.66f, 0.34f, 1};
constexpr Color kSlotColor{1, 1, 1, 0.7f};
constexpr Color kTagColor{0.9f, 0.25f, 0.3f, 1};

// Gives the same size to the rect and to the layout element, so a parent layout reading either one
// sees equal numbers. The widget's fields are still unset when it returns; the callers fill them.
ShopWidget* BuildCard(Object& parent, const std::string& name, Vec2 size, Color color) {
    Object* card = parent.CreateChild(name);
    card->Rect().SetSize(size);
    auto* element = card->AddComponent<lumi::LayoutElement>();
    element->SetPreferredWidth(size.x);
    element->SetPreferredHeight(size.y);
    AddImage(*card, "panel:rounded", color, true);
    return card->AddComponent<ShopWidget>();
}

void AddPicture(Object& card, ShopWidget& widget, Vec2 at, float side) {
    Object* icon = AddChild(card, "Icon", kTop, at, {side, side});
    widget.packageIcon = AddImage(*icon, "", Color::White());
    widget.packageIcon->SetPreserveAspect(true);
}

// A card shows every reward it pays: one slot for each, side by side from the right and centred
// under the name (the slots a package does not use are hidden and take no room).
void AddRewardSlots(Object& card, ShopWidget& widget, float top) {
    // Three slots of 64 plus a gap of 4 each make the row 204 wide, which fits the 214 of both
    // cards.
    Object* row = AddChild(card, "Rewards", kTop, {0, top}, {kRewardSlots * (kSlotSize.x + kSlotGap), kSlotSize.y});
    auto* layout = row->AddComponent<lumi::HorizontalLayoutGroup>();
    layout->SetSpacing(kSlotGap);
    // Puts Reward0 at the right end, so the first reward is read first.
    layout->SetReverseArrangement(true);
    layout->SetChildAlignment(lumi::ChildAlignment::MiddleCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    for (int i = 0; i < kRewardSlots; ++i) {
        Object* slot = row->CreateChild("Reward" + std::to_string(i));
        slot->Rect().SetSize(kSlotSize);
        auto* element = slot->AddComponent<lumi::LayoutElement>();
        element->SetPreferredWidth(kSlotSize.x);
        element->SetPreferredHeight(kSlotSize.y);
        AddImage(*slot, "panel:flat", kSlotColor);
        auto* item = slot->AddComponent<ShopRewardItem>();
        Object* icon = AddChild(*slot, "Icon", kTop, {0, -4}, {38, 38});
        item->rewardIcon = AddImage(*icon, "", Color::White());
        item->rewardIcon->SetPreserveAspect(true);
        item->amountText = AddText(*AddChild(*slot, "Amount", kBottom, {0, 2}, {62, 28}), 22, kInkColor);
        // The order matters: ShopWidget::Initialize pairs entry i with the package's reward i, and
        // rewards past the last slot get no place on the card.
        widget.rewardItems.emplace_back(item);
    }
}

void AddButtons(Object& card, ShopWidget& widget) {
    lumi::RtlText* price = nullptr;
    widget.purchaseButton = AddLabelButton(card, "PurchaseButton", kBottom, {0, 12}, {180, 52}, "button:pill",
                                           kPriceColor, "", 26, Color::White(), &price);
    widget.packagePrice = price;
    Object* info = AddChild(card, "InfoButton", {0, 1}, {8, -8}, {40, 40});
    AddImage(*info, "emoji:ℹ️", Color::White(), true)->SetPreserveAspect(true);
    widget.infoButton = info->AddComponent<lumi::Button>();
}

}  // namespace

// Measured from the top, the picture covers 14 to 98, the name 102 to 138, the rewards 144 to 214,
// and the price button starts at 254 of the 318 height.
Object* ShopCardTemplates::Bundle(Object& parent) {
    ShopWidget* widget = BuildCard(parent, "BundleCard", kBundleSize, kBundleColor);
    Object& card = widget->GetObject();
    AddPicture(card, *widget, {0, -14}, 84);
    widget->packageName = AddLabel(card, "Name", kTop, {0, -102}, {196, 36}, 26, kInkColor);
    AddRewardSlots(card, *widget, -144);
    AddButtons(card, *widget);
    // Hangs over the top right corner, 6 past the side and 10 above the edge.
    Object* tag = AddChild(card, "OffTag", {1, 1}, {6, 10}, {78, 34});
    AddImage(*tag, "button:pill", kTagColor);
    AddLabel(*tag, "Text", {0.5f, 0.5f}, {}, {70, 30}, 20, Color::White(), "ویژه");
    widget->offTag = tag;
    return &card;
}

// Tighter than Bundle: the picture ends at 76, the name covers 80 to 112, the rewards 114 to 184,
// and the price button starts at 186 of 250. With offTag left unset, PlayWiggleAnimation does
// nothing on this card.
Object* ShopCardTemplates::Single(Object& parent) {
    ShopWidget* widget = BuildCard(parent, "SingleCard", kSingleSize, kCardColor);
    Object& card = widget->GetObject();
    AddPicture(card, *widget, {0, -12}, 64);
    widget->packageName = AddLabel(card, "Name", kTop, {0, -80}, {196, 32}, 24, kInkColor);
    AddRewardSlots(card, *widget, -114);
    AddButtons(card, *widget);
    return &card;
}
