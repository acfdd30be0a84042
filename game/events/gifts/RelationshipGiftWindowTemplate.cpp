/*
 * Builds the gift window on the shared event frame and hands the widgets to its controller through
 * the controller's fields. Texts and images set here are starting values that the controller
 * replaces once it has a snapshot. It leaves darkOverlay and claimEffect unset, which the
 * controller's null checks allow for.
 */
#include "game/events/gifts/RelationshipGiftWindowTemplate.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/events/core/EventWindowParts.h"
#include "game/events/gifts/RelationshipGiftWindowController.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"
#include "game/screens/ui/Indicator.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kPanelSize{620, 820};
constexpr Color kPanelColor{0.29f, 0.22f, 0.47f, 1};
constexpr Color kLightText{0.97f, 0.95f, 1, 1};
constexpr Color kHeartGlow{1, 0.55f, 0.7f, 0.3f};
constexpr Color kBarBack{1, 1, 1, 0.15f};
constexpr Color kBarFill{1, 0.45f, 0.6f, 1};
constexpr Color kPillColor{0, 0, 0, 0.25f};
constexpr Color kClaimColor{0.9f, 0.35f, 0.55f, 1};

}  // namespace

Object* BuildRelationshipGiftWindow(Object& parent) {
    const EventWindowParts::Frame parts =
        EventWindowParts::Build(parent, ScreenIds::RelationshipGiftWindow, kPanelSize, kPanelColor, "هدیهٔ محبت");
    Object& panel = *parts.panel;
    auto* window = parts.root->AddComponent<RelationshipGiftWindowController>();
    window->closeButton = parts.closeButton;

    // Offsets run down from the panel's top centre to each part's top edge. Glow and icon share a
    // centre that way: 104 + 120 and 134 + 90 both give 224.
    Object* glow = AddChild(panel, "Glow", kTop, {0, -104}, {240, 240});
    AddImage(*glow, "shape:circle", kHeartGlow);
    glow->AddComponent<Indicator>()->scaleMultiplier = 1.08f;
    Object* icon = AddChild(panel, "GiftIcon", kTop, {0, -134}, {180, 180});
    window->giftIcon = AddImage(*icon, "emoji:💝", Color::White());
    window->giftIcon->SetPreserveAspect(true);
    window->giftNameText = AddLabel(panel, "GiftName", kTop, {0, -356}, {540, 52}, 38, kLightText);
    window->giftDescriptionText = AddLabel(panel, "GiftDescription", kTop, {0, -410}, {540, 40}, 26, kLightText);

    window->progressSlider = AddProgressBar(panel, "StackBar", kTop, {0, -480}, {420, 26}, kBarBack, kBarFill);
    // The bar is 420 wide and ends 210 right of centre; the 54 wide heart at 240 starts at 213,
    // just past it.
    Object* heart = AddChild(panel, "StackIcon", kTop, {240, -466}, {54, 54});
    AddImage(*heart, "emoji:❤️", Color::White())->SetPreserveAspect(true);
    window->stacksText = AddLabel(panel, "Stacks", kTop, {0, -512}, {200, 44}, 32, kLightText);

    Object* timer = AddChild(panel, "TimerPanel", kTop, {0, -568}, {400, 56});
    AddImage(*timer, "button:pill", kPillColor);
    window->timerPanel = timer;
    // A child of the panel, not of TimerPanel, so the ready text stays visible when the controller
    // hides the pill behind it.
    window->timerText = AddLabel(panel, "Timer", kTop, {0, -572}, {380, 48}, 28, kLightText);

    // The builder returns the button and passes its label out through this pointer; the controller
    // needs both, as it rewrites the label.
    lumi::RtlText* label = nullptr;
    window->claimButton = AddLabelButton(panel, "ClaimButton", {0.5f, 0}, {0, 50}, {340, 90}, "button:pill",
                                         kClaimColor, "گردآوری", 36, Color::White(), &label);
    window->claimButtonText = label;
    return parts.root;
}
