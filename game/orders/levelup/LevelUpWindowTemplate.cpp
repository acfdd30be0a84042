/*
 * Builds the level-up window's object tree and hands the controller the views it animates. The
 * controller is added to the root first, because the build helpers write their objects into its
 * fields. Positions are mostly offsets from the panel's top centre, so moving one section means
 * checking the one below it. The effect starts hidden and the reward places start stacked at one
 * point; the controller reveals and spreads them at run time.
 */
#include "game/orders/levelup/LevelUpWindowTemplate.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/orders/levelup/LevelUpWindowController.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"
#include "game/screens/ui/Indicator.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kPanelSize{600, 820};
// A fifth reward would share the first place, as the controller uses the places in turn.
constexpr int kRewardPlaces = 4;
constexpr float kRewardSpacing = 120;

constexpr Color kPanelColor{0.29f, 0.22f, 0.47f, 1};
constexpr Color kTitleColor{1, 0.86f, 0.42f, 1};
constexpr Color kLightText{0.97f, 0.95f, 1, 1};
constexpr Color kInkColor{0.35f, 0.22f, 0.05f, 1};
constexpr Color kPillColor{1, 0.98f, 0.95f, 0.96f};
constexpr Color kShelfColor{1, 1, 1, 0.1f};
constexpr Color kGlowColor{1, 0.93f, 0.7f, 0.2f};
constexpr Color kContinueColor{0.24f, 0.7f, 0.36f, 1};

constexpr const char* kTitle = "تبریک!";
constexpr const char* kSubtitle = "به سطح تازه‌ای رسیدی";
constexpr const char* kRewardsCaption = "جایزه‌های این سطح";
constexpr const char* kContinue = "ادامه";
constexpr const char* kPreviousCaption = "سطح قبلی";
constexpr const char* kNewCaption = "سطح تازه";

// A pill with a level number and its caption below.
lumi::RtlText* AddLevelPill(Object& panel, const std::string& name, Vec2 at, const char* caption) {
    Object* pill = AddChild(panel, name, kTop, at, {120, 64});
    AddImage(*pill, "button:pill", kPillColor);
    Object* number = pill->CreateChild("Number");
    number->Rect().Stretch({8, 0}, {8, 0});
    lumi::RtlText* text = AddText(*number, 40, kInkColor);
    // The caption starts 70 below the pill's top, 6 under its 64 height. It lies on the dark
    // panel, hence the light text, while the number is dark on the pale pill.
    AddLabel(panel, name + "Caption", kTop, at + Vec2{0, -70}, {160, 34}, 22, kLightText, caption);
    return text;
}

void BuildStar(Object& panel, LevelUpWindowController& window) {
    // Behind the star: a warm glow that breathes, and a sparkle at two of its corners.
    Object* effect = AddChild(panel, "LevelUpEffect", kTop, {0, -160}, {250, 250});
    AddImage(*effect, "shape:circle", kGlowColor);
    effect->AddComponent<Indicator>()->scaleMultiplier = 1.1f;
    for (const Vec2 at : {Vec2{-100, 80}, Vec2{100, -70}}) {
        Object* sparkle = AddChild(*effect, "Sparkle", kCenter, at, {64, 64});
        AddImage(*sparkle, "emoji:✨", Color::White())->SetPreserveAspect(true);
    }
    // Hidden until the controller's Celebrate switches it on; the sparkles are its children and
    // appear with it.
    effect->SetActive(false);
    window._levelUpEffect = effect;

    // Added after the effect, so it draws over the glow.
    Object* star = AddChild(panel, "Star", kTop, {0, -170}, {230, 230});
    AddImage(*star, "emoji:⭐", Color::White())->SetPreserveAspect(true);
    Object* level = AddChild(*star, "Level", kCenter, {0, -8}, {150, 100});
    window._levelText = AddText(*level, 64, kInkColor);
    // Shrinks from 64 down to 28 at the least, so longer numbers, or the captioned text of a
    // skipped intro, can fit inside the star.
    window._levelText->SetAutoSize(true);
    window._levelText->SetAutoSizeRange(28, 64);
}

void BuildSteps(Object& panel, LevelUpWindowController& window) {
    // Read from the right: the previous level, the arrow, the new level.
    window._previousLevelText = AddLevelPill(panel, "PreviousLevel", {130, -410}, kPreviousCaption);
    // Set 8 lower than the pills to centre it on them: (64 - 48) / 2 = 8. The pills' inner edges
    // are at 130 - 60 = 70 from the middle, which leaves 42 on each side of the arrow.
    Object* arrow = AddChild(panel, "Arrow", kTop, {0, -418}, {56, 48});
    AddImage(*arrow, "emoji:⬅️", Color::White())->SetPreserveAspect(true);
    window._newLevelText = AddLevelPill(panel, "NewLevel", {-130, -410}, kNewCaption);
}

void BuildRewardPlaces(Object& panel, LevelUpWindowController& window) {
    AddLabel(panel, "RewardsCaption", kTop, {0, -520}, {420, 36}, 24, kLightText, kRewardsCaption);
    // The shelf ends 565 + 104 = 669 below the panel's top. The button's top is at 820 - 34 - 84 =
    // 702, so 33 units remain between them.
    Object* shelf = AddChild(panel, "RewardShelf", kTop, {0, -565}, {520, 104});
    AddImage(*shelf, "panel:flat", kShelfColor);
    // The window spreads the places it uses along the shelf, from the right.
    for (int i = 0; i < kRewardPlaces; ++i) {
        // A bare marker without an image: only its position is used, as the spot where a reward
        // icon appears. The order of creation is the order of use.
        Object* place = AddChild(*shelf, "RewardPlace" + std::to_string(i), kCenter, {}, {10, 10});
        window._rewardSpawnPositions.emplace_back(place);
    }
    // Must stay above 0 here, or the controller would leave all the places on the shelf's centre.
    // Four places at 120 reach 180 to each side, within the shelf's half width of 260.
    window._rewardSpacing = kRewardSpacing;
}

}  // namespace

Object* BuildLevelUpWindow(Object& parent) {
    const WindowPanel frame = AddWindowPanel(parent, ScreenIds::LevelUpWindow, kPanelSize, kPanelColor);
    Object* root = frame.root;
    Object* panel = frame.panel;
    auto* window = root->AddComponent<LevelUpWindowController>();
    // On the root, so the fade covers the whole window and not just the panel.
    window->_windowCanvasGroup = root->AddComponent<lumi::CanvasGroup>();
    AddLabel(*panel, "Congrats", kTop, {0, -22}, {520, 70}, 52, kTitleColor, kTitle);
    AddLabel(*panel, "Subtitle", kTop, {0, -92}, {520, 44}, 28, kLightText, kSubtitle);
    BuildStar(*panel, *window);
    BuildSteps(*panel, *window);
    BuildRewardPlaces(*panel, *window);
    // Built at its full size; the controller records that scale, hides the button and later grows
    // it back.
    window->_continueButton = AddLabelButton(*panel, "ContinueButton", {0.5f, 0}, {0, 34}, {260, 84}, "button:pill",
                                             kContinueColor, kContinue, 38, Color::White());
    return root;
}
