/*
 * Builds the daily word game's full-screen window and hands its parts to a
 * WordGuessingWindowController on the root. The builders run from top to bottom of the screen:
 * header, reward track, counters with the letter grid, then the keyboard with the game-over panel
 * over it. Only the reward track reads data, one step for each amount in the "WordGameRewards"
 * asset. The grid and the keyboard stay empty here: the controller receives containers and
 * template functions for making cells and keys itself.
 */
#include "game/events/wordgame/WordGameWindowTemplate.h"

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/board/assets/DataAssets.h"
#include "game/events/wordgame/WordGameRewardTrack.h"
#include "game/events/wordgame/WordGuessingWindowController.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;
using Lumivale::Events::UI::RewardEntry;
using Lumivale::Events::UI::WordGuessingWindowController;

namespace {

constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr float kCell = 80;
constexpr float kCellGap = 8;
constexpr Vec2 kKeySize{50, 66};
constexpr Vec2 kWideKeySize{170, 62};
constexpr float kTrackWidth = 560;
constexpr float kKeyboardWidth = 710;

constexpr Color kBackColor{0.13f, 0.1f, 0.2f, 1};
constexpr Color kHeaderColor{0.3f, 0.2f, 0.45f, 1};
constexpr Color kLightText{0.97f, 0.95f, 1, 1};
constexpr Color kSoftText{0.8f, 0.76f, 0.9f, 1};
constexpr Color kKeyText{0.12f, 0.1f, 0.16f, 1};
constexpr Color kTrackBack{1, 1, 1, 0.15f};
constexpr Color kTrackFill{1, 0.8f, 0.3f, 1};
constexpr Color kPanelColor{0.22f, 0.16f, 0.33f, 1};  // opaque: the keyboard under it is out of play

// Template for one letter square of the grid. The letter is a stretched child, so the square's
// colour and its text can change separately.
Object* Cell(Object& parent) {
    Object* cell = parent.CreateChild("Cell");
    cell->Rect().SetSize({kCell, kCell});
    AddImage(*cell, "panel:flat", Color::White());
    Object* letter = cell->CreateChild("Letter");
    letter->Rect().Stretch();
    AddText(*letter, 46, Color::White());
    return cell;
}

Object* Key(Object& parent, Vec2 size, int fontSize) {
    Object* key = parent.CreateChild("Key");
    key->Rect().SetSize(size);
    // A layout group that controls its children's size goes by the preferred size and not by the
    // rect, so the key's size is given in both places.
    auto* element = key->AddComponent<lumi::LayoutElement>();
    element->SetPreferredWidth(size.x);
    element->SetPreferredHeight(size.y);
    AddImage(*key, "button:rounded", Color::White(), true);
    Object* label = key->CreateChild("Label");
    label->Rect().Stretch({2, 2}, {2, 2});
    AddText(*label, fontSize, kKeyText);
    key->AddComponent<lumi::Button>()->SetPressScale(0.9f);
    return key;
}

void BuildHeader(Object& root, WordGuessingWindowController& window) {
    Object* header = AddChild(root, "Header", kTop, {}, {720, 104});
    AddImage(*header, "panel:flat", kHeaderColor, true);
    window.titleText = AddLabel(*header, "Title", kTop, {0, -10}, {420, 56}, 42, kLightText);
    window.wordLengthText = AddLabel(*header, "WordLength", kTop, {0, -66}, {300, 32}, 24, kSoftText);
    window.closeButton = AddCloseButton(*header);
}

void BuildRewardTrack(Object& root, WordGuessingWindowController& window) {
    const WordGameRewardTrack* track = DataAssets::Find<WordGameRewardTrack>("WordGameRewards");
    // Without the asset the list is empty: the bar is still built, but no steps are, and so track
    // is not dereferenced in the loop.
    const std::vector<int> amounts = track ? track->amounts : std::vector<int>{};
    window.rewardSlider =
        AddProgressBar(root, "RewardSlider", kTop, {0, -168}, {kTrackWidth, 14}, kTrackBack, kTrackFill);
    const int steps = static_cast<int>(amounts.size());
    // Steps are spread evenly over the bar's 560: three of them stand at x 280, 0 and -280. The
    // max keeps a single step from dividing by zero and leaves it at 280.
    for (int i = 0; i < steps; ++i) {
        // The first step on the right, where the bar starts filling.
        const float x = kTrackWidth / 2 - kTrackWidth * static_cast<float>(i) / static_cast<float>(std::max(steps - 1, 1));
        Object* step = AddChild(root, "RewardStep" + std::to_string(i), kTop, {x, -132}, {64, 86});
        RewardEntry entry;
        Object* icon = AddChild(*step, "Icon", kTop, {0, 0}, {46, 46});
        entry.iconImage = AddImage(*icon, track->icon, Color::White());
        entry.iconImage->SetPreserveAspect(true);
        entry.amountText = AddLabel(*step, "Amount", {0.5f, 0}, {0, 0}, {64, 30}, 22, kLightText);
        Object* tick = AddChild(*icon, "Checkmark", {1, 0}, {8, -6}, {26, 26});
        AddImage(*tick, "emoji:✅", Color::White())->SetPreserveAspect(true);
        entry.checkmark = tick;
        entry.amount = amounts[static_cast<size_t>(i)];
        // Added in streak order, so the entry at index i belongs to step i of the track.
        window.rewardEntries.push_back(entry);
    }
}

// A counter with its emoji on the right.
lumi::RtlText* AddCounter(Object& root, const char* name, float x, const char* emoji) {
    // The icon's 40 and the value's 134 leave a gap of 6 in the counter's 180. The counters stand
    // 220 apart, which leaves 40 between neighbours.
    Object* counter = AddChild(root, name, kTop, {x, -236}, {180, 46});
    Object* icon = AddChild(*counter, "Icon", {1, 0.5f}, {0, 0}, {40, 40});
    AddImage(*icon, std::string("emoji:") + emoji, Color::White())->SetPreserveAspect(true);
    Object* value = AddChild(*counter, "Value", {0, 0.5f}, {0, 0}, {134, 46});
    return AddText(*value, 30, kLightText);
}

void BuildBoard(Object& root, WordGuessingWindowController& window) {
    window.attemptsText = AddCounter(root, "Attempts", 220, "🎯");
    window.streakText = AddCounter(root, "Streak", 0, "🔥");
    window.timerText = AddCounter(root, "Timer", -220, "⏳");
    window.timerText->SetSmallerUnitFirst(true);  // the countdown is built smaller unit first

    // Five columns and six rows with the gaps between them: 5 * 80 + 4 * 8 = 432 wide and 6 * 80 +
    // 5 * 8 = 520 high. The 5 has to agree with the column count set below.
    const Vec2 gridSize{5 * kCell + 4 * kCellGap, 6 * kCell + 5 * kCellGap};
    Object* grid = AddChild(root, "Grid", kTop, {0, -292}, gridSize);
    auto* layout = grid->AddComponent<lumi::GridLayoutGroup>();
    layout->SetCellSize({kCell, kCell});
    layout->SetSpacing({kCellGap, kCellGap});
    // Cells fill each row from the right, the way Persian is read, so the first cell made in a row
    // holds the word's first letter.
    layout->SetStartCorner(lumi::GridLayoutGroup::Corner::UpperRight);
    layout->SetConstraint(lumi::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(5);
    layout->SetChildAlignment(lumi::ChildAlignment::UpperCenter);
    window.gridContainer = grid;
    // The grid layout places the cells in the order they are made, starting a new row after every
    // fifth.
    window.cellTemplate = Cell;

    window.feedbackText = AddLabel(root, "Feedback", kTop, {0, -826}, {680, 48}, 30, kLightText);
}

void BuildKeyboard(Object& root, WordGuessingWindowController& window) {
    Object* keyboard = AddChild(root, "Keyboard", kTop, {0, -884}, {kKeyboardWidth, 320});
    auto* rows = keyboard->AddComponent<lumi::VerticalLayoutGroup>();
    rows->SetSpacing(8);
    rows->SetChildAlignment(lumi::ChildAlignment::UpperCenter);
    // Each key row is stretched to the keyboard's full width but keeps its preferred height, as
    // only the width is force-expanded.
    rows->SetChildControlWidth(true);
    rows->SetChildControlHeight(true);
    rows->SetChildForceExpandWidth(true);
    rows->SetChildForceExpandHeight(false);
    window.keyboardContainer = keyboard;
    // The templates take just the row, so the size and font of normal and wide keys are fixed
    // here. The lambdas capture nothing and hold no reference to this function's locals.
    window.keyTemplate = [](Object& row) { return Key(row, kKeySize, 30); };
    window.specialKeyTemplate = [](Object& row) { return Key(row, kWideKeySize, 28); };

    // Over the whole keyboard, edge keys included.
    Object* panel = AddChild(root, "GameOverPanel", kTop, {0, -876}, {kKeyboardWidth + 6, 330});
    // Made after the keyboard, so it is drawn over it. It reaches from 876 to 1206 below the top
    // while the keyboard takes 884 to 1204, and it is 3 wider on each side.
    AddImage(*panel, "panel:rounded", kPanelColor, true);
    window.resultText = AddLabel(*panel, "Result", kCenter, {0, 20}, {640, 200}, 36, kLightText);
    // The result may run over several lines within its 640 x 200 box.
    window.resultText->SetWrapping(true);
    AddLabel(*panel, "Next", {0.5f, 0}, {0, 24}, {600, 40}, 24, kSoftText, "کلمهٔ تازه فردا می‌رسد.");
    window.gameOverPanel = panel;
    // Hidden while the game is being played; its texts are children and appear together with it.
    panel->SetActive(false);
}

}  // namespace

// The root fills the parent and has its own opaque background. The controller is added before the
// builders run because each of them writes into its fields; the builders' order is also the
// drawing order.
Object* BuildWordGameWindow(Object& parent) {
    Object* root = parent.CreateChild(ScreenIds::WordGuessingWindow);
    root->Rect().Stretch();
    AddImage(*root, "", kBackColor, true);
    auto* window = root->AddComponent<WordGuessingWindowController>();
    BuildHeader(*root, *window);
    BuildRewardTrack(*root, *window);
    BuildBoard(*root, *window);
    BuildKeyboard(*root, *window);
    return root;
}
