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
constexpr Color kShadow{0.08f, 0.04f, 0.14f, 0.45f};
constexpr Color kPanel{1, 0.96f, 0.9f, 1};
constexpr Color kRibbon{0.29f, 0.22f, 0.47f, 1};
constexpr Color kTitleColor{1, 0.96f, 0.88f, 1};
constexpr Color kTray{0.86f, 0.76f, 0.62f, 1};
constexpr Color kPlace{0.98f, 0.93f, 0.84f, 1};
constexpr Color kClose{0.91f, 0.33f, 0.33f, 1};
constexpr Color kButton{1, 0.8f, 0.35f, 1};

constexpr int kColumns = 5;
constexpr Vec2 kPlaceSize{104, 104};
constexpr float kPlaceGap = 14;
constexpr float kTrayPadding = 16;
constexpr float kTrayBottom = 36;  // above the panel's bottom edge
constexpr Vec2 kPanelSize{648, 400};
constexpr Vec2 kButtonSize{72, 72};

lumi::Image* AddEmoji(Object& parent, const std::string& name, const std::string& emoji, float inset) {
    Object* picture = parent.CreateChild(name);
    picture->Rect().Stretch({inset, inset}, {inset, inset});
    lumi::Image* image = AddImage(*picture, emoji.empty() ? "" : "emoji:" + emoji, Color::White());
    image->SetPreserveAspect(true);
    return image;
}

void BuildTitle(Object& panel) {
    Object* ribbon = AddChild(panel, "Title", {0.5f, 1}, {0, -4}, {300, 76});
    AddImage(*ribbon, "button:pill", kRibbon);
    Object* label = ribbon->CreateChild("Text");
    label->Rect().Stretch({20, 0}, {84, 0});
    auto* text = label->AddComponent<lumi::RtlText>();
    text->SetText(kTitle);
    text->SetFontSize(40);
    text->SetColor(kTitleColor);
    text->SetAlignment({lumi::HorizontalAlignment::Center, lumi::VerticalAlignment::Middle});
    text->SetRaycastTarget(false);
    Object* icon = AddChild(*ribbon, "Icon", {1, 0.5f}, {-52, 2}, {60, 60});
    AddEmoji(*icon, "Picture", "📦", 0);
}

lumi::Button* BuildCloseButton(Object& panel) {
    Object* close = AddChild(panel, "CloseButton", {1, 1}, {-8, -8}, {72, 72});
    AddImage(*close, "shape:circle", kClose, true);
    AddEmoji(*close, "Cross", "✖️", 18);
    auto* button = close->AddComponent<lumi::Button>();
    button->SetPressScale(0.9f);
    return button;
}

Object* BuildPlaces(Object& panel) {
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
    AddEmoji(*object, "Icon", "📦", 12);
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
    lumi::Image* picture = AddEmoji(*place, "Item", "", 14);
    picture->SetRaycastTarget(false);
    auto* button = place->AddComponent<lumi::Button>();
    button->SetPressScale(0.92f);
    return place->AddComponent<InventorySlot>(picture, button);
}

Object* InventoryTemplates::Window(Object& parent) {
    Object* root = parent.CreateChild(ScreenIds::InventoryWindow);
    root->Rect().Stretch();
    // The dimmed screen takes every touch, so the board stays still under the window.
    AddImage(*root, "", kDim, true);

    Object* shadow = AddChild(*root, "Shadow", {0.5f, 0.5f}, {0, -8}, kPanelSize + Vec2{16, 16});
    AddImage(*shadow, "panel:shadow", kShadow);
    Object* panel = AddChild(*root, "Panel", {0.5f, 0.5f}, {}, kPanelSize);
    AddImage(*panel, "panel:rounded", kPanel, true);
    BuildTitle(*panel);
    lumi::Button* close = BuildCloseButton(*panel);
    Object* slots = BuildPlaces(*panel);

    root->AddComponent<InventoryWindowController>(&InventoryTemplates::Slot, slots, close);
    root->AddComponent<lumi::FadeTransition>(lumi::TransitionRole::In, 0.2f);
    root->AddComponent<lumi::FadeTransition>(lumi::TransitionRole::Out, 0.2f);
    return root;
}
