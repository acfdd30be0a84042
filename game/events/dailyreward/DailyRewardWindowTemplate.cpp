/*
 * Builds the weekly login window in code and hands its widgets to the window controller and the
 * day cells. BuildCell makes one cell at the place CellPlace gives it, and BuildDailyRewardWindow
 * puts seven of them in a common event frame, then adds the timer, claim button, effect and
 * overlay. What depends on progress is left for the controller to fill in: state colours, day
 * numbers, rewards and the button's text.
 */
#include "game/events/dailyreward/DailyRewardWindowTemplate.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/events/core/EventWindowParts.h"
#include "game/events/dailyreward/DailyRewardDaySlot.h"
#include "game/events/dailyreward/DailyRewardWindowController.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"
#include "game/screens/ui/Indicator.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kPanelSize{660, 830};
constexpr Vec2 kCellSize{140, 200};
// A cell's width of 140 plus a gap of 12.
constexpr float kCellStep = 152;
// CellPlace has places for exactly these seven days, so a larger count needs a new layout there
// too.
constexpr int kDays = 7;

constexpr Color kPanelColor{0.22f, 0.36f, 0.55f, 1};
constexpr Color kLightText{0.97f, 0.97f, 1, 1};
constexpr Color kInkColor{0.2f, 0.14f, 0.08f, 1};
constexpr Color kClaimColor{0.24f, 0.7f, 0.36f, 1};
constexpr Color kGlowColor{1, 1, 0.8f, 0.45f};
constexpr Color kTimerColor{0, 0, 0, 0.22f};

constexpr const char* kTitle = "جایزه‌های ورود هفتگی";
constexpr const char* kSubtitle = "هر روز سر بزن و جایزه‌ات را بگیر";

// The top centre of day i's cell below the panel's top: four on the first row from the right,
// three on the second, centred, with the last one wide.
Vec2 CellPlace(int day) {
    // Gives x = 228, 76, -76 and -228 for days 0 to 3. The row is 4 * 140 + 3 * 12 = 596 wide and
    // fits the panel's 660.
    if (day < 4)
        return {(1.5f - static_cast<float>(day)) * kCellStep, -156};
    // The widths are 140, 140 and 220 with gaps of 12, so the row spans -262 to 262. Day 6 covers
    // -262 to -42 and day 5 starts at -30. A change to a cell's width means working these out
    // again.
    static constexpr float kSecondRow[3] = {192, 40, -152};
    return {kSecondRow[day - 4], -372};
}

DailyRewardDaySlot* BuildCell(Object& panel, int day) {
    const Vec2 size = day == 6 ? Vec2{220, kCellSize.y} : kCellSize;
    Object* cell = AddChild(panel, "Day" + std::to_string(day + 1), {0.5f, 1}, CellPlace(day), size);
    auto* slot = cell->AddComponent<DailyRewardDaySlot>();
    slot->canvasGroup = cell->AddComponent<lumi::CanvasGroup>();

    // Larger than the cell by 22 each way, so a rim of 11 shows on every side. It hangs on the
    // cell, not on Content, so scaling the content leaves it alone.
    Object* glow = AddChild(*cell, "Glow", kCenter, {}, size + Vec2{22, 22});
    AddImage(*glow, "panel:rounded", kGlowColor);
    glow->AddComponent<Indicator>()->scaleMultiplier = 1.05f;
    slot->glowEffect = glow;
    Object* content = AddChild(*cell, "Content", kCenter, {}, size);
    slot->contentTransform = content;
    // White is a placeholder: UpdateStateVisuals replaces it with the colour of the cell's state.
    slot->backgroundImage = AddImage(*content, "panel:rounded", Color::White());

    Object* dayLabel = AddChild(*content, "DayNumber", {0.5f, 1}, {0, -10}, {size.x - 12, 40});
    slot->dayNumberText = AddText(*dayLabel, 28, kInkColor);
    Object* icon = AddChild(*content, "Icon", kCenter, {0, 4}, {76, 76});
    slot->rewardIcon = AddImage(*icon, "", Color::White());
    slot->rewardIcon->SetPreserveAspect(true);
    // Hidden until UpdateRewardDisplay gives it a sprite and turns it on.
    icon->SetActive(false);
    Object* amount = AddChild(*content, "Amount", {0.5f, 0}, {0, 12}, {size.x - 12, 40});
    slot->rewardAmountText = AddText(*amount, 30, kInkColor);

    // Claimed or locked, the mark sits in the bottom corner, clear of the day and the amount.
    Object* check = AddChild(*content, "Checkmark", {0, 0}, {6, 6}, {42, 42});
    AddImage(*check, "emoji:✅", Color::White())->SetPreserveAspect(true);
    slot->checkmarkIcon = check;
    // Can share the checkmark's corner because no state shows both marks.
    Object* lock = AddChild(*content, "Lock", {0, 0}, {6, 6}, {36, 36});
    AddImage(*lock, "emoji:🔒", Color::White())->SetPreserveAspect(true);
    slot->lockIcon = lock;
    return slot;
}

}  // namespace

Object* BuildDailyRewardWindow(Object& parent) {
    const EventWindowParts::Frame frame =
        EventWindowParts::Build(parent, ScreenIds::DailyRewardWindow, kPanelSize, kPanelColor, kTitle);
    auto* window = frame.root->AddComponent<DailyRewardWindowController>();
    window->closeButton = frame.closeButton;
    AddLabel(*frame.panel, "Subtitle", {0.5f, 1}, {0, -96}, {560, 44}, 28, kLightText, kSubtitle);

    // Cells are added in day order, since the controller matches daySlots[i] with claim flag i and
    // reward i.
    for (int day = 0; day < kDays; ++day)
        window->daySlots.emplace_back(BuildCell(*frame.panel, day));

    Object* timerPanel = AddChild(*frame.panel, "TimerPanel", {0.5f, 0}, {0, 146}, {520, 56});
    AddImage(*timerPanel, "button:pill", kTimerColor);
    window->timerPanel = timerPanel;
    // Beside the panel, not in it: the timer's text stays when the panel hides.
    Object* timer = AddChild(*frame.panel, "Timer", {0.5f, 0}, {0, 150}, {500, 48});
    window->nextRewardTimerText = AddText(*timer, 28, kLightText);
    // Filled in by AddLabelButton, so it has to be read after that call. UpdateClaimButton writes
    // the text later.
    lumi::RtlText* claimLabel = nullptr;
    window->claimButton =
        AddLabelButton(*frame.panel, "ClaimButton", {0.5f, 0}, {0, 40}, {300, 88}, "button:pill", kClaimColor, "", 34,
                       Color::White(), &claimLabel);
    window->claimButtonText = claimLabel;

    Object* effect = AddChild(*frame.panel, "ClaimEffect", kCenter, {0, 40}, {300, 300});
    AddImage(*effect, "emoji:✨", Color::White())->SetPreserveAspect(true);
    // Stays off until ShowClaimEffect turns it on during a claim.
    effect->SetActive(false);
    window->claimEffect = effect;

    // A child of the root, not of the panel, and stretched, so it darkens the whole window area.
    // AddListeners switches it off until a claim.
    Object* overlay = frame.root->CreateChild("DarkOverlay");
    overlay->Rect().Stretch();
    // Fully opaque black, because the group's alpha decides how dark it looks: the claim fades
    // that to 0.8.
    window->darkOverlay = AddImage(*overlay, "", Color{0, 0, 0, 1}, true);
    window->darkOverlayGroup = overlay->AddComponent<lumi::CanvasGroup>();
    return frame.root;
}
