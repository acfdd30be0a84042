/*
 * Builds the inventory's objects by code and wires the components on them together. Window lays
 * out the frame, lets BuildPlaces add the tray with an empty grid, and hands that grid to an
 * InventoryWindowController together with the Slot function. The controller calls Slot later, once
 * for each place it needs, so Window itself makes no place. Button stands apart from these and
 * shares only the helpers and the look.
 */
#include "game/storage/inventory/InventoryTemplates.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/window/FadeTransition.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/storage/inventory/InventoryButton.h"
#include "game/storage/inventory/InventorySlot.h"
#include "game/storage/inventory/InventorySystem.h"
#include "game/storage/inventory/InventoryWindowController.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr const char* kTitle = "انبار";

constexpr Color kDim{0.08f, 0.05f, 0.14f, 0.6f};
constexpr Color kPanel{1, 0.96f, 0.9f, 1};
constexpr Color kTray{0.86f, 0.76f, 0.62f, 1};
constexpr Color kPlace{0.98f, 0.93f, 0.84f, 1};
constexpr Color kButton{1, 0.8f, 0.35f, 1};

// Five columns take 5 * 104 + 4 * 14 = 576 across; with 16 of padding on both sides the tray is
// 608 wide, which leaves 20 on either side inside the 648 panel. A change to one of these sizes
// has to keep that sum within kPanelSize.
constexpr int kColumns = 5;
constexpr Vec2 kPlaceSize{104, 104};
constexpr float kPlaceGap = 14;
constexpr float kTrayPadding = 16;
constexpr float kTrayBottom = 36;  // above the panel's bottom edge
constexpr Vec2 kPanelSize{648, 400};
constexpr Vec2 kButtonSize{72, 72};

Object* BuildPlaces(Object& panel) {
    // Rounds up, so a part-filled row still gets its height: 10 places give (10 + 4) / 5 = 2 rows,
    // 11 give 3. The controller makes _maxSlots places, not DEFAULT_CAPACITY, so the two have to
    // agree for the grid to fit the tray.
    const int rows = (InventorySystem::DEFAULT_CAPACITY + kColumns - 1) / kColumns;
    const Vec2 grid{kColumns * kPlaceSize.x + (kColumns - 1) * kPlaceGap,
                    rows * kPlaceSize.y + (rows - 1) * kPlaceGap};
    Object* tray = AddChild(panel, "Tray", {0.5f, 0}, {0, kTrayBottom}, grid + Vec2{2, 2} * kTrayPadding);
    AddImage(*tray, "panel:rounded", kTray);
    Object* container = AddChild(*tray, "Slots", {0.5f, 0.5f}, {}, grid);
    auto* layout = container->AddComponent<lumi::GridLayoutGroup>();
    layout->SetCellSize(kPlaceSize);
    layout->SetSpacing({kPlaceGap, kPlaceGap});
    // Read from the right, as the player reads.
    layout->SetStartCorner(lumi::GridLayoutGroup::Corner::UpperRight);
    layout->SetConstraint(lumi::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(kColumns);
    return container;
}

}  // namespace

InventoryButton* InventoryTemplates::Button(Object& parent) {
    Object* object = AddChild(parent, "InventoryButton", {1, 0}, {-14, 4}, kButtonSize);
    lumi::Image* background = AddImage(*object, "button:rounded", kButton, true);
    AddIcon(*object, "Icon", "emoji:🗄️", 12);
    object->AddComponent<lumi::CanvasGroup>();
    auto* button = object->AddComponent<lumi::Button>();
    button->SetPressScale(0.92f);
    auto* drop = object->AddComponent<InventoryButton>();
    drop->buttonImage = background;
    return drop;
}

InventorySlot* InventoryTemplates::Slot(Object& parent) {
    Object* place = parent.CreateChild("Slot");
    AddImage(*place, "button:rounded", kPlace, true);
    lumi::Image* picture = AddIcon(*place, "Item", "", 14);
    // Touches pass through the picture to the place behind it, where the button sits.
    picture->SetRaycastTarget(false);
    auto* button = place->AddComponent<lumi::Button>();
    button->SetPressScale(0.92f);
    return place->AddComponent<InventorySlot>(picture, button);
}

Object* InventoryTemplates::Window(Object& parent) {
    // The dimmed screen takes every touch, so the board stays still under the window.
    const WindowPanel frame = AddWindowPanel(parent, ScreenIds::InventoryWindow, kPanelSize, kPanel, kDim);
    Object* root = frame.root;
    AddRibbonTitle(*frame.panel, kTitle, 300, "emoji:🗄️");
    lumi::Button* close = AddCloseButton(*frame.panel);
    Object* slots = BuildPlaces(*frame.panel);

    root->AddComponent<InventoryWindowController>(&InventoryTemplates::Slot, slots, close);
    root->AddComponent<lumi::FadeTransition>(lumi::TransitionRole::In, 0.2f);
    root->AddComponent<lumi::FadeTransition>(lumi::TransitionRole::Out, 0.2f);
    return root;
}
