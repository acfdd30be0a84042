/*
 * Builds the season pass window and its level rows as object trees and wires them to the
 * components that drive them. BuildSeasonPassWindow takes the common event frame, puts the
 * SeasonPassWindowController on its root and lets the header, strip and list builders fill that
 * controller's fields with what they create. No row is built along with the window: the list only
 * hands over BuildSeasonPassRow as rowTemplate, to be called once the levels are known. Each row's
 * two slots carry a SeasonPassRewardSlot, wired in the same manner. Positive x is to the right,
 * where the free side lies.
 */
#include "game/events/seasonpass/SeasonPassWindowTemplate.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/events/core/EventWindowParts.h"
#include "game/events/seasonpass/SeasonPassRewardSlot.h"
#include "game/events/seasonpass/SeasonPassWindowController.h"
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
constexpr Vec2 kPanelSize{680, 1180};
constexpr Vec2 kRowSize{620, 132};
constexpr Vec2 kSlotSize{220, 116};
// Distance of a slot's centre from the row's centre. With slots 220 wide it covers 80 to 300,
// clear of the level circle (which ends at 46) and inside the row's half width of 310.
constexpr float kSlotOffset = 190;
// Insets of the list from the panel's top and bottom. They leave room for the header, strip and
// captions above and the claim-all button below, so moving those means adjusting these. Of the
// panel's height of 1180, 610 remain for the list.
constexpr float kListTop = 440;
constexpr float kListBottom = 130;

constexpr Color kPanelColor{0.33f, 0.2f, 0.5f, 1};
constexpr Color kLightText{0.98f, 0.96f, 1, 1};
constexpr Color kInkColor{0.22f, 0.13f, 0.05f, 1};
constexpr Color kGold{1, 0.78f, 0.25f, 1};
constexpr Color kFreeSlotColor{0.98f, 0.95f, 0.88f, 1};
constexpr Color kPremiumSlotColor{1, 0.88f, 0.6f, 1};
constexpr Color kTrackColor{0, 0, 0, 0.28f};
constexpr Color kFillColor{1, 0.83f, 0.3f, 1};
constexpr Color kShade{0.1f, 0.05f, 0.15f, 0.55f};
constexpr Color kGlowColor{1, 1, 0.75f, 0.55f};
constexpr Color kClaimAllColor{0.24f, 0.7f, 0.36f, 1};

constexpr const char* kTitle = "گذر فصل";
constexpr const char* kFree = "رایگان";
constexpr const char* kPremium = "ویژه";
constexpr const char* kPremiumActive = "👑 گذر ویژه فعال است";
constexpr const char* kClaimAll = "همه را بگیر";

Object* AddIcon(Object& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size,
                const std::string& sprite) {
    Object* icon = AddChild(parent, name, anchor, at, size);
    AddImage(*icon, sprite, Color::White())->SetPreserveAspect(true);
    return icon;
}

// Both slots of a row have the same parts, crown included; only the name, the side and the face
// colour differ. The slot component gets a reference to each part that depends on the reward or
// its state.
void BuildSlot(Object& row, const std::string& name, float x, bool premium) {
    Object* cell = AddChild(row, name, kCenter, {x, 0}, kSlotSize);
    auto* slot = cell->AddComponent<SeasonPassRewardSlot>();

    // Later siblings are drawn over earlier ones, hence the order glow, frame, face. The glow is
    // 236 x 132 and the frame 228 x 124, so 4 units of frame and then 4 of glow show around the
    // 220 x 116 face.
    Object* glow = AddChild(*cell, "Highlight", kCenter, {}, kSlotSize + Vec2{16, 16});
    AddImage(*glow, "panel:rounded", kGlowColor);
    glow->AddComponent<Indicator>()->scaleMultiplier = 1.04f;
    slot->availableHighlight = glow;
    Object* frame = AddChild(*cell, "BigFrame", kCenter, {}, kSlotSize + Vec2{8, 8});
    AddImage(*frame, "panel:outline", kGold);
    slot->bigRewardFrame = frame;
    Object* face = AddChild(*cell, "Face", kCenter, {}, kSlotSize);
    AddImage(*face, "panel:rounded", premium ? kPremiumSlotColor : kFreeSlotColor, true);
    // The button is on the face and the slot's content hangs under it, so the content scales
    // together with the face on a press.
    slot->claimButton = face->AddComponent<lumi::Button>();
    slot->claimButton->SetPressScale(0.94f);

    Object* icon = AddChild(*face, "Icon", kCenter, {-30, 8}, {72, 72});
    slot->rewardIcon = AddImage(*icon, "", Color::White());
    slot->rewardIcon->SetPreserveAspect(true);
    Object* amount = AddChild(*face, "Amount", kCenter, {52, 8}, {96, 44});
    slot->rewardAmountText = AddText(*amount, 28, kInkColor);
    slot->progressBar = AddProgressBar(*face, "Bar", {0.5f, 0}, {0, 10}, {kSlotSize.x - 40, 10}, kTrackColor, kFillColor);
    slot->premiumCrownIcon = AddIcon(*face, "Crown", {0, 1}, {4, -4}, {34, 34}, "emoji:👑");
    Object* sparkle = AddIcon(*face, "BigEffect", {1, 1}, {-4, -4}, {34, 34}, "emoji:✨");
    sparkle->AddComponent<Indicator>()->scaleMultiplier = 1.3f;
    slot->bigRewardEffect = sparkle;

    // The two shades are made last under the face so that they cover the icon, the amount and the
    // bar; being stretched, they follow the face's size.
    Object* locked = face->CreateChild("Locked");
    locked->Rect().Stretch();
    AddImage(*locked, "panel:rounded", kShade);
    AddIcon(*locked, "Lock", kCenter, {}, {44, 44}, "emoji:🔒");
    slot->lockedOverlay = locked;
    Object* claimed = face->CreateChild("Claimed");
    claimed->Rect().Stretch();
    AddImage(*claimed, "panel:rounded", kShade);
    AddIcon(*claimed, "Check", kCenter, {}, {56, 56}, "emoji:✅");
    slot->claimedOverlay = claimed;
}

void BuildHeader(Object& panel, SeasonPassWindowController& window) {
    window.timerText = AddLabel(panel, "Timer", kTop, {0, -88}, {400, 40}, 28, kLightText);
    // The stars towards the next level: counter on the right, the bar, the next level on the left.
    Object* stars = AddChild(panel, "Stars", kTop, {0, -140}, {620, 110});
    AddImage(*stars, "panel:rounded", Color{1, 1, 1, 0.12f});
    Object* star = AddIcon(*stars, "StarIcon", {1, 0.5f}, {-16, 0}, {84, 84}, "emoji:⭐");
    Object* counter = AddChild(*star, "Counter", kCenter, {0, -4}, {70, 34});
    // This is the number lying on the star, the count of stars and not a level; the level stands
    // in the circle on the left.
    window.currentLevelText = AddText(*counter, 22, kInkColor);
    window.progressFillBar = AddProgressBar(*stars, "MainBar", kCenter, {0, 0}, {360, 26}, kTrackColor, kFillColor);
    Object* next = AddChild(*stars, "NextLevel", {0, 0.5f}, {16, 0}, {84, 84});
    AddImage(*next, "shape:circle", kGold);
    Object* number = AddChild(*next, "Number", kCenter, {}, {70, 60});
    window.nextLevelText = AddText(*number, 36, kInkColor);
    Object* effect = AddIcon(*stars, "LevelUpEffect", kCenter, {}, {120, 120}, "emoji:🎉");
    // Hidden until the window plays it, like the unlock effect in the premium strip.
    effect->SetActive(false);
    window.levelUpEffect = effect;
}

void BuildPremiumStrip(Object& panel, SeasonPassWindowController& window) {
    Object* strip = AddChild(panel, "Premium", kTop, {0, -266}, {620, 100});
    AddImage(*strip, "panel:rounded", Color{0, 0, 0, 0.22f});
    Object* locked = AddIcon(*strip, "PremiumLocked", {1, 0.5f}, {-20, 0}, {52, 52}, "emoji:🔒");
    window.premiumLockedOverlay = locked;
    Object* benefits = AddChild(*strip, "Benefits", {1, 0.5f}, {-84, 0}, {300, 60});
    window.premiumBenefitsText = AddText(*benefits, 26, kLightText);
    // The box is fixed at 300 x 60, so a longer text shrinks from 26 down to 16 to fit.
    window.premiumBenefitsText->SetAutoSize(true);
    window.premiumBenefitsText->SetAutoSizeRange(16, 26);
    // AddLabelButton returns the button and hands out its text through this pointer; the window
    // keeps both.
    lumi::RtlText* label = nullptr;
    window.activatePremiumButton = AddLabelButton(*strip, "ActivateButton", {0, 0.5f}, {20, 0}, {200, 68},
                                                  "button:pill", kGold, "", 34, Color::White(), &label);
    window.activateButtonText = label;
    Object* badge = AddChild(*strip, "ActivatedBadge", kCenter, {}, {560, 60});
    AddText(*badge, 30, kGold)->SetText(kPremiumActive);
    // The badge takes 560 of the strip's 620 and so shares its space with the lock, the benefits
    // and the button. It starts hidden, which gives the strip its not yet activated look.
    badge->SetActive(false);
    window.premiumActivatedBadge = badge;
    Object* unlock = AddIcon(*strip, "PremiumUnlockEffect", kCenter, {}, {110, 110}, "emoji:🎊");
    unlock->SetActive(false);
    window.premiumUnlockEffect = unlock;
    // The columns' names over the list.
    AddLabel(panel, "FreeCaption", kTop, {kSlotOffset, -392}, {200, 40}, 28, kLightText, kFree);
    AddLabel(panel, "PremiumCaption", kTop, {-kSlotOffset, -392}, {200, 40}, 28, kGold, kPremium);
}

void BuildList(Object& panel, SeasonPassWindowController& window) {
    Object* view = panel.CreateChild("RewardsList");
    view->Rect().Stretch({20, kListBottom}, {20, kListTop});
    AddImage(*view, "", Color{0, 0, 0, 0.12f}, true);
    auto* scroll = view->AddComponent<lumi::ScrollRect>();
    Object* content = view->CreateChild("Rows");
    // Full width, anchored and pivoted at the top edge: as rows are added the content grows
    // downwards and the first row stays at the top.
    content->Rect().SetAnchors({0, 1}, {1, 1});
    content->Rect().SetPivot({0.5f, 1});
    content->Rect().SetSizeDelta({0, 0});
    auto* stack = content->AddComponent<lumi::VerticalLayoutGroup>();
    stack->SetSpacing(8);
    stack->SetPadding({0, 0, 8, 8});
    stack->SetChildAlignment(lumi::ChildAlignment::UpperCenter);
    // The group only stacks the rows. With control and expansion off, each keeps the 620 x 132 it
    // was built with.
    stack->SetChildControlWidth(false);
    stack->SetChildControlHeight(false);
    stack->SetChildForceExpandWidth(false);
    stack->SetChildForceExpandHeight(false);
    // Gives the content its height, which is set to 0 above, and with it the scroll range. Rows
    // take 132 each, with 8 between them and 8 at either end: 10 rows need 1320 + 72 + 16 = 1408.
    content->AddComponent<lumi::ContentSizeFitter>()->SetVerticalFit(
        lumi::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(&content->Rect());
    window.rewardsScrollRect = scroll;
    window.rewardLevelsContainer = content;
    window.rowTemplate = &BuildSeasonPassRow;
}

}  // namespace

// Keeps the contract of rowTemplate. The free slot has to be made before the premium one, as the
// order tells them apart, and the level's text sits on "LevelNumber"; the circle named "Level" has
// no text of its own.
Object* BuildSeasonPassRow(Object& container) {
    Object* row = container.CreateChild("Row");
    row->Rect().SetSizeDelta(kRowSize);
    auto* layout = row->AddComponent<lumi::LayoutElement>();
    layout->SetPreferredWidth(kRowSize.x);
    layout->SetPreferredHeight(kRowSize.y);
    // Read from the right: the free reward, the level, the premium reward.
    BuildSlot(*row, "FreeSlot", kSlotOffset, false);
    BuildSlot(*row, "PremiumSlot", -kSlotOffset, true);
    Object* level = AddChild(*row, "Level", kCenter, {}, {92, 92});
    AddImage(*level, "shape:circle", kGold);
    Object* number = AddChild(*level, "LevelNumber", kCenter, {}, {80, 60});
    AddText(*number, 36, kInkColor);
    return row;
}

Object* BuildSeasonPassWindow(Object& parent) {
    const EventWindowParts::Frame frame =
        EventWindowParts::Build(parent, ScreenIds::SeasonPassWindow, kPanelSize, kPanelColor, kTitle);
    // The controller comes before the parts because the builders below write into its fields. The
    // window is built hidden, so these are filled before it is first shown.
    auto* window = frame.root->AddComponent<SeasonPassWindowController>();
    window->closeButton = frame.closeButton;
    BuildHeader(*frame.panel, *window);
    BuildPremiumStrip(*frame.panel, *window);
    BuildList(*frame.panel, *window);
    window->claimAllButton = AddLabelButton(*frame.panel, "ClaimAllButton", {0.5f, 0}, {0, 30}, {320, 84},
                                            "button:pill", kClaimAllColor, kClaimAll, 34, Color::White());
    Object* overlay = frame.root->CreateChild("DarkOverlay");
    overlay->Rect().Stretch();
    AddImage(*overlay, "", Color{0, 0, 0, 0.6f});
    window->darkOverlay = overlay;
    return frame.root;
}
