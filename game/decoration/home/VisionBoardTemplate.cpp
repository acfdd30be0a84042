/*
 * Builds the vision board's objects in code and hands their parts to the components that run them.
 * BuildVisionBoardWindow makes the frame, the title, the close button and an empty list, then
 * gives the controller the two other builders as functions. No card or separator exists until the
 * controller calls those with the list as parent. The card builder fills the fields of its
 * VisionBoardRoomItem as it goes but sets no room data; that comes with the controller's call to
 * Initialize.
 */
#include "game/decoration/home/VisionBoardTemplate.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/decoration/home/VisionBoardRoomItem.h"
#include "game/decoration/home/VisionBoardWindowController.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kPanelSize{640, 1080};
// Sets the list's width in the window as well as the card's own size, so the two change together.
constexpr Vec2 kCardSize{580, 230};
constexpr Color kDim{0.08f, 0.04f, 0.14f, 0.6f};
constexpr Color kPanel{0.29f, 0.22f, 0.47f, 1};
constexpr Color kCard{0.4f, 0.32f, 0.6f, 1};
constexpr Color kTitle{1, 0.86f, 0.42f, 1};
constexpr Color kLight{0.97f, 0.95f, 1, 1};
constexpr Color kSelected{1, 0.92f, 0.02f, 1};

// The text shrinks to fit its box, down to half of fontSize by integer division: a size of 40
// gives a range of 20 to 40. Long room names therefore stay on the card.
lumi::RtlText* AddCardText(Object& card, const char* name, Vec2 anchor, Vec2 at, Vec2 size, int fontSize) {
    Object* object = AddChild(card, name, anchor, at, size);
    lumi::RtlText* text = AddText(*object, fontSize, kLight);
    text->SetAutoSize(true);
    text->SetAutoSizeRange(fontSize / 2, fontSize);
    return text;
}

}  // namespace

// The selected outline, the tick and the lock are all created active and only handed over; this
// function doesn't decide which of them show.
Object* BuildVisionBoardRoomItem(Object& parent) {
    Object* card = AddChild(parent, "RoomCard", kTop, {}, kCardSize);
    AddImage(*card, "panel:rounded", kCard, true);
    auto* item = card->AddComponent<VisionBoardRoomItem>();

    Object* selected = card->CreateChild("Selected");
    selected->Rect().Stretch({-6, -6}, {-6, -6});
    AddImage(*selected, "panel:outline", kSelected);
    item->_selectedIndicator = selected;

    // The picture on the right, the words on its left, read from the right.
    Object* picture = AddChild(*card, "Thumbnail", {1, 0.5f}, {-20, 0}, {180, 180});
    AddImage(*picture, "shape:circle", Color{1, 1, 1, 0.18f});
    Object* icon = AddChild(*picture, "Icon", kCenter, {}, {130, 130});
    item->_roomThumbnail = AddImage(*icon, "", Color::White());
    item->_roomThumbnail->SetPreserveAspect(true);

    // The column of words ends at 24 + 340 = 364 and the picture begins at 580 - 20 - 180 = 380,
    // which leaves 16 units between them. Widening either one uses up that gap.
    item->_roomNameText = AddCardText(*card, "Name", {0, 1}, {24, -24}, {340, 56}, 40);
    item->_progressBar = AddProgressBar(*card, "ProgressBar", {0, 0.5f}, {24, -6}, {340, 26}, Color{1, 1, 1, 0.25f},
                                        Color{0.45f, 0.85f, 0.45f, 1});
    item->_progressText = AddCardText(*card, "Progress", {0, 0}, {24, 26}, {160, 40}, 28);

    // Starts at 200, just past the progress text, which ends at 24 + 160 = 184.
    Object* done = AddChild(*card, "Completed", {0, 0}, {200, 22}, {48, 48});
    AddImage(*done, "emoji:✅", Color::White())->SetPreserveAspect(true);
    item->_completedIndicator = done;

    // A locked card is darkened as the button it is that cannot be used; the lock and the level it
    // needs stand in for the progress.
    Object* locked = card->CreateChild("Locked");
    locked->Rect().Stretch();
    Object* lock = AddChild(*locked, "Lock", {1, 0.5f}, {-80, 0}, {90, 90});
    AddImage(*lock, "emoji:🔒", Color::White())->SetPreserveAspect(true);
    item->_lockedOverlay = locked;
    // Light, since the card's disabled look darkens it: the name stays readable.
    item->_lockedColor = Color{0.85f, 0.83f, 0.9f, 1};
    // Has the same anchor and offset as the progress bar, so the two take the same place and are
    // meant to show in turn. It is a child of the card and not of the Locked object, so switching
    // that object on or off does not affect it.
    item->_unlockLevelText = AddCardText(*card, "UnlockLevel", {0, 0.5f}, {24, -6}, {340, 44}, 30);

    auto* button = card->AddComponent<lumi::Button>();
    button->SetPressScale(0.97f);
    item->_selectButton = button;
    return card;
}

// The outer object is only a 420 by 22 space for the list to lay out; the thin rule and the star
// are both centred in it.
Object* BuildVisionBoardSeparator(Object& parent) {
    Object* line = AddChild(parent, "Separator", kTop, {}, {420, 22});
    Object* rule = AddChild(*line, "Rule", kCenter, {}, {360, 4});
    AddImage(*rule, "button:pill", Color{1, 0.86f, 0.42f, 0.5f});
    Object* star = AddChild(*line, "Star", kCenter, {}, {22, 22});
    AddImage(*star, "emoji:⭐", Color::White())->SetPreserveAspect(true);
    return line;
}

Object* BuildVisionBoardWindow(Object& parent) {
    const WindowPanel frame = AddWindowPanel(parent, ScreenIds::VisionBoardWindow, kPanelSize, kPanel, kDim);
    Object* root = frame.root;
    Object* panel = frame.panel;
    auto* window = root->AddComponent<VisionBoardWindowController>();
    AddWindowTitle(*panel, "تابلوی آرزوها", 50, kTitle);
    AddLabel(*panel, "Subtitle", kTop, {0, -96}, {520, 40}, 24, kLight, "اتاقی را که می‌خواهی بچینی انتخاب کن");
    window->_closeButton = AddCloseButton(*panel);

    // Begins 160 below the panel's top and is 1080 - 190 = 890 high, so it ends 30 above the
    // bottom edge. Three cards, two separators and the four gaps take 690 + 44 + 56 = 790 of that.
    Object* list = AddChild(*panel, "RoomList", kTop, {0, -160}, {kCardSize.x, kPanelSize.y - 190});
    auto* stack = list->AddComponent<lumi::VerticalLayoutGroup>();
    stack->SetSpacing(14);
    stack->SetChildAlignment(lumi::ChildAlignment::UpperCenter);
    // The layout only positions its children. Cards and separators differ in size, and each keeps
    // the one its builder gave it.
    stack->SetChildControlWidth(false);
    stack->SetChildControlHeight(false);
    stack->SetChildForceExpandWidth(false);
    stack->SetChildForceExpandHeight(false);
    window->_roomListContent = list;
    window->_roomItemPrefab = BuildVisionBoardRoomItem;
    window->_separatorPrefab = BuildVisionBoardSeparator;
    return root;
}
