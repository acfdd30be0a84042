/*
 * Builds the window's object tree in code and wires it to its controller. The shared event frame
 * comes first, then DailyAdRewardWindowController goes on its root, and each label, button or
 * panel the controller updates is stored in its fields as it is made. From then on the controller
 * changes texts and visibility through those fields.
 */
#include "game/events/adreward/DailyAdRewardWindowTemplate.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RtlText.h"
#include "game/events/adreward/DailyAdRewardWindowController.h"
#include "game/events/core/EventWindowParts.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"
#include "game/screens/ui/Indicator.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

// Anchors at the top centre; negative y offsets go down from there.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kPanelSize{620, 820};
constexpr Color kPanelColor{0.29f, 0.22f, 0.47f, 1};
constexpr Color kLightText{0.97f, 0.95f, 1, 1};
constexpr Color kGlowColor{1, 0.93f, 0.7f, 0.2f};
constexpr Color kPillColor{0, 0, 0, 0.25f};
constexpr Color kWatchColor{0.24f, 0.7f, 0.36f, 1};

}  // namespace

Object* BuildDailyAdRewardWindow(Object& parent) {
    const EventWindowParts::Frame parts =
        EventWindowParts::Build(parent, ScreenIds::DailyAdRewardWindow, kPanelSize, kPanelColor, "انرژی روزانه");
    Object& panel = *parts.panel;
    auto* window = parts.root->AddComponent<DailyAdRewardWindowController>();
    window->closeButton = parts.closeButton;

    AddLabel(panel, "Subtitle", kTop, {0, -96}, {540, 40}, 26, kLightText, "هر روز یک تبلیغ ببین و انرژی بگیر");
    Object* glow = AddChild(panel, "Glow", kTop, {0, -150}, {250, 250});
    AddImage(*glow, "shape:circle", kGlowColor);
    glow->AddComponent<Indicator>()->scaleMultiplier = 1.08f;
    // Glow and bolt share a centre: 150 + 250 / 2 and 175 + 200 / 2 both give 275 below the top.
    Object* bolt = AddChild(panel, "Energy", kTop, {0, -175}, {200, 200});
    AddImage(*bolt, "emoji:⚡", Color::White())->SetPreserveAspect(true);
    window->energyRewardText = AddLabel(panel, "EnergyAmount", kTop, {0, -400}, {300, 80}, 64, kLightText);
    window->statusText = AddLabel(panel, "Status", kTop, {0, -490}, {540, 44}, 30, kLightText);

    Object* timer = AddChild(panel, "TimerPanel", kTop, {0, -548}, {300, 56});
    AddImage(*timer, "button:pill", kPillColor);
    Object* glass = AddChild(*timer, "Icon", {1, 0.5f}, {-12, 0}, {40, 40});
    AddImage(*glass, "emoji:⏳", Color::White())->SetPreserveAspect(true);
    window->timerPanel = timer;
    // A child of the panel and not of TimerPanel: the controller hides the pill and its hourglass
    // when no wait is left, while this text must stay to show the ready message.
    window->timerText = AddLabel(panel, "Timer", kTop, {0, -552}, {260, 48}, 32, kLightText);

    // Filled by AddIconLabelButton through its last argument, so it can be stored only after that
    // call.
    lumi::RtlText* label = nullptr;
    window->watchAdButton = AddIconLabelButton(panel, "WatchAdButton", {0.5f, 0}, {0, 80}, {360, 90}, "button:pill",
                                               kWatchColor, "emoji:📺", "تماشا", 38, Color::White(), &label);
    window->watchAdButtonText = label;
    window->totalAdsText = AddLabel(panel, "TotalAds", {0.5f, 0}, {0, 24}, {400, 36}, 22, kLightText);
    return parts.root;
}
