#include "game/screens/hud/StatusBarTemplate.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Slider.h"
#include "game/scene/UiBuilders.h"
#include "game/screens/hud/GemIcon.h"
#include "game/screens/hud/StatusBarUI.h"
#include "game/screens/ui/Indicator.h"
#include "game/screens/ui/UIShineController.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr float kBarHeight = 116;
constexpr float kBarMargin = 12;
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Color kBarColor{0.29f, 0.22f, 0.47f, 0.92f};
constexpr Color kShadowColor{0.08f, 0.04f, 0.14f, 0.5f};
constexpr Color kPillColor{1, 0.98f, 0.95f, 0.96f};
constexpr Color kNumberColor{0.22f, 0.16f, 0.33f, 1};
constexpr Color kTimerColor{0.95f, 0.93f, 1, 1};

// Across a slot, 174 units wide: the pill left of centre, its icon over its right end, the
// bar (and the countdown) below it.
constexpr Vec2 kPillAt{-14, 20};
constexpr Vec2 kPillSize{136, 54};
constexpr Vec2 kValueAt{-18, 0};  // in the pill, clear of its round end and of the icon
constexpr Vec2 kValueSize{80, 66};  // tall enough for the font's line at full size
constexpr int kNumberSize = 30;
constexpr int kSmallestNumberSize = 12;
constexpr Vec2 kIconAt{46, 20};
constexpr Vec2 kIconSize{64, 64};
constexpr Vec2 kBarAt{-14, -22};
constexpr Vec2 kBarSize{124, 12};
constexpr Vec2 kTimerAt{-14, -42};

// The bar's own colours, softer than the status bar's plain defaults.
constexpr Color kRiseColor{0.15f, 0.78f, 0.35f, 1};
constexpr Color kFallColor{0.92f, 0.22f, 0.25f, 1};
constexpr Color kLevelFillColor{1, 0.8f, 0.2f, 1};
constexpr Color kEnergyFillColor{0.35f, 0.68f, 1, 1};
constexpr Color kTrackColor{1, 1, 1, 0.22f};

// One quarter of the bar, counted from the left.
Object* AddSlot(Object& bar, const std::string& name, int quarter) {
    Object* slot = bar.CreateChild(name);
    slot->Rect().SetAnchors({quarter / 4.f, 0}, {(quarter + 1) / 4.f, 1});
    slot->Rect().SetSizeDelta({});
    return slot;
}

struct Counter {
    Object* icon;
    lumi::RtlText* value;
};

Counter AddCounter(Object& slot, const std::string& emoji) {
    Object* pill = AddChild(slot, "Pill", kCenter, kPillAt, kPillSize);
    AddImage(*pill, "button:pill", kPillColor, true);
    Object* value = AddChild(*pill, "Value", kCenter, kValueAt, kValueSize);
    Object* icon = AddChild(slot, "Icon", kCenter, kIconAt, kIconSize);
    AddImage(*icon, "emoji:" + emoji, Color::White(), true)->SetPreserveAspect(true);
    // Large balances shrink to stay inside the pill, clear of the icon.
    lumi::RtlText* text = AddText(*value, kNumberSize, kNumberColor);
    text->SetAutoSize(true);
    text->SetAutoSizeRange(kSmallestNumberSize, kNumberSize);
    return {icon, text};
}

// A thin capsule bar that fills from the left; the status bar colours it.
lumi::Slider* AddBar(Object& slot, const std::string& name) {
    return AddProgressBar(slot, name, kCenter, kBarAt, kBarSize, Color::White(), Color::White(),
                          lumi::Slider::Direction::LeftToRight);
}

void BuildLevel(Object& bar, StatusBarUI& ui) {
    Object* slot = AddSlot(bar, "Level", 3);
    Counter counter = AddCounter(*slot, "⭐");
    ui.xpText = counter.value;
    ui.levelProgressBar = AddBar(*slot, "LevelBar");

    Object* level = AddChild(*counter.icon, "Level", kCenter, {0, -2}, {56, 40});
    ui.levelText = AddText(*level, 26, kNumberColor);

    // Sparkles behind the star that pulse while they show after a level-up.
    Object* effect = AddChild(*slot, "LevelUpEffect", kCenter, kIconAt, {116, 116});
    effect->SetSiblingIndex(counter.icon->SiblingIndex());
    effect->SetActive(false);
    AddImage(*effect, "emoji:✨", Color::White());
    effect->AddComponent<Indicator>();
    ui.levelUpEffect = effect;

    // Now and then a glint crosses the star.
    counter.icon->SetActive(false);
    auto* shine = counter.icon->AddComponent<UIShineController>();
    shine->loop = true;
    shine->delay = 1;
    shine->loopDelay = 4;
    counter.icon->SetActive(true);
}

void BuildEnergy(Object& bar, StatusBarUI& ui) {
    Object* slot = AddSlot(bar, "Energy", 2);
    Counter counter = AddCounter(*slot, "⚡");
    ui.energyIcon = counter.icon;
    ui.energyText = counter.value;
    ui.energyProgressBar = AddBar(*slot, "EnergyBar");
    Object* timer = AddChild(*slot, "EnergyTimer", kCenter, kTimerAt, {124, 22});
    timer->SetActive(false);
    ui.energyTimerContainer = timer;
    // Built seconds first, the countdown reads minutes then seconds.
    ui.energyTimerText = AddText(*timer, 18, kTimerColor);
    ui.energyTimerText->SetSmallerUnitFirst(true);
}

void BuildCoins(Object& bar, StatusBarUI& ui) {
    Counter counter = AddCounter(*AddSlot(bar, "Coins", 1), "🪙");
    ui.coinsIcon = counter.icon;
    ui.coinsText = counter.value;
}

void BuildGems(Object& bar, StatusBarUI& ui) {
    Object* slot = AddSlot(bar, "Gems", 0);
    Counter counter = AddCounter(*slot, "💎");
    ui.gemsIcon = counter.icon;
    ui.gemsText = counter.value;
    slot->AddComponent<GemIcon>();
}

}  // namespace

Object* BuildStatusBar(Object& parent) {
    Object* bar = parent.CreateChild("StatusBar");
    lumi::RectTransform& rect = bar->Rect();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({-2 * kBarMargin, kBarHeight});
    rect.SetAnchoredPosition({0, -kBarMargin});

    Object* shadow = bar->CreateChild("Shadow");
    shadow->Rect().Stretch({-6, -12}, {6, 2});
    AddImage(*shadow, "panel:shadow", kShadowColor);
    Object* background = bar->CreateChild("Background");
    background->Rect().Stretch();
    AddImage(*background, "panel:rounded", kBarColor, true);

    auto* ui = bar->AddComponent<StatusBarUI>();
    ui->positiveColor = kRiseColor;
    ui->negativeColor = kFallColor;
    ui->levelBarFillColor = kLevelFillColor;
    ui->levelBarBackgroundColor = kTrackColor;
    ui->energyBarFillColor = kEnergyFillColor;
    ui->energyBarBackgroundColor = kTrackColor;
    BuildLevel(*bar, *ui);
    BuildEnergy(*bar, *ui);
    BuildCoins(*bar, *ui);
    BuildGems(*bar, *ui);
    return bar;
}
