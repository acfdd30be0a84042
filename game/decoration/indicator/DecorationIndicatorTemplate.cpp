/*
 * Builds the floating card and connects its pieces to a DecorationIndicator. The root carries that
 * component and the button, with the shadow and the card body as its children, so scaling the root
 * for the wiggle moves both together. Picture, texts and overlays get their real content when the
 * indicator's Initialize is called on the finished card.
 */
#include "game/decoration/indicator/DecorationIndicatorTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/decoration/indicator/DecorationIndicator.h"
#include "game/scene/UiBuilders.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kCardSize{150, 176};
constexpr Color kCardColor{1, 0.99f, 0.96f, 0.97f};
constexpr Color kShadowColor{0.1f, 0.05f, 0.02f, 0.35f};
constexpr Color kInk{0.3f, 0.2f, 0.12f, 1};
constexpr Color kPillColor{0.33f, 0.72f, 0.36f, 1};
constexpr Color kLockColor{0.35f, 0.35f, 0.4f, 0.9f};

}  // namespace

Object* DecorationIndicatorTemplate::Build(Object& parent) {
    Object* root = AddChild(parent, "DecorationIndicator", kCenter, {}, kCardSize);
    // Measures 162 by 190 and sits 6 lower, so it shows 6 units at each side, 1 above and 13
    // below. It is created before the card so that it lies behind it.
    Object* shadow = AddChild(*root, "Shadow", kCenter, {0, -6}, kCardSize + Vec2{12, 14});
    AddImage(*shadow, "panel:shadow", kShadowColor);
    Object* card = AddChild(*root, "Card", kCenter, {}, kCardSize);
    AddImage(*card, "panel:rounded", kCardColor, true);
    auto* indicator = root->AddComponent<DecorationIndicator>();

    Object* icon = AddChild(*card, "Icon", {0.5f, 1}, {0, -12}, {76, 76});
    indicator->iconImage = AddImage(*icon, "", Color::White());
    indicator->iconImage->SetPreserveAspect(true);

    // Starts 94 below the top, 6 under the icon, which ends at 12 + 76 = 88.
    Object* name = AddChild(*card, "Name", {0.5f, 1}, {0, -94}, {140, 30});
    indicator->nameText = AddText(*name, 22, kInk);
    indicator->nameText->SetAutoSize(true);
    indicator->nameText->SetAutoSizeRange(13, 22);

    Object* pill = AddChild(*card, "Price", {0.5f, 0}, {0, 8}, {124, 40});
    AddImage(*pill, "button:pill", kPillColor);
    Object* coin = AddChild(*pill, "Coin", {1, 0.5f}, {-8, 0}, {28, 28});
    AddImage(*coin, "emoji:🪙", Color::White())->SetPreserveAspect(true);
    indicator->costIcon = coin;
    // Moved 14 left of the pill's centre to make room for the coin on the right.
    Object* cost = AddChild(*pill, "Cost", {0.5f, 0.5f}, {-14, 0}, {84, 34});
    indicator->costText = AddText(*cost, 24, Color::White());

    // Covers 100 to 124 from the card's top, inside the name's 94 to 124, so the two cannot be
    // read together; Initialize hides this one.
    Object* level = AddChild(*card, "Level", {0.5f, 0}, {0, 52}, {120, 24});
    indicator->levelText = AddText(*level, 18, kInk);

    // The positive offset lets the badge stand 6 units out over the top right corner.
    Object* locked = AddChild(*card, "Locked", {1, 1}, {6, 6}, {44, 44});
    AddImage(*locked, "shape:circle", kLockColor);
    Object* lock = AddChild(*locked, "Lock", kCenter, {}, {28, 28});
    AddImage(*lock, "emoji:🔒", Color::White())->SetPreserveAspect(true);
    indicator->lockedOverlay = locked;

    Object* purchased = AddChild(*card, "Purchased", kCenter, {}, kCardSize);
    AddImage(*purchased, "emoji:✅", Color::White())->SetPreserveAspect(true);
    // As large as the whole card, so it stays off until SetOverlays reports a purchase.
    purchased->SetActive(false);
    indicator->purchasedOverlay = purchased;

    auto* button = root->AddComponent<lumi::Button>();
    button->SetPressScale(0.94f);
    indicator->button = button;
    return root;
}
