/*
 * Builds the panel as a holder object that carries the helper component and a stretched child that
 * carries the views. Each view the helper needs later is stored in one of its public fields as it
 * is made, and the wired helper is returned.
 */
#include "game/orders/hints/NextItemPanelTemplate.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "game/orders/hints/NextItemHelper.h"
#include "game/scene/UiBuilders.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kPanelSize{460, 68};
constexpr float kBottom = 6;
constexpr Color kPanel{0.29f, 0.22f, 0.47f, 0.92f};
constexpr Color kPathText{1, 0.96f, 0.88f, 1};

}  // namespace

NextItemHelper* NextItemPanelTemplate::Build(Object& window) {
    Object* holder = AddChild(window, "NextItem", {0.5f, 0}, {0, kBottom}, kPanelSize);
    auto* helper = holder->AddComponent<NextItemHelper>();

    // A child of its own, so the visible panel can be switched off while the holder and its helper
    // stay active.
    Object* panel = holder->CreateChild("Panel");
    panel->Rect().Stretch();
    AddImage(*panel, "button:pill", kPanel);
    helper->helperPanel = panel;

    Object* icon = AddChild(*panel, "Icon", {1, 0.5f}, {-16, 0}, {54, 54});
    helper->itemIconSlot = AddImage(*icon, "", Color::White());
    helper->itemIconSlot->SetPreserveAspect(true);
    Object* tick = AddChild(*icon, "Completed", {1, 0}, {8, -6}, {26, 26});
    AddImage(*tick, "emoji:✅", Color::White());
    helper->completedIndicator = tick;

    Object* quantity = AddChild(*panel, "Quantity", {1, 0.5f}, {-76, 0}, {70, 54});
    helper->quantityText = AddText(*quantity, 26, Color::White());

    Object* path = panel->CreateChild("Path");
    // The right inset clears the quantity: its offset 76 plus its width 70 is 146, and 6 more
    // gives 152. The text keeps 460 - 26 - 152 = 282 units.
    path->Rect().Stretch({26, 0}, {152, 0});
    lumi::RtlText* pathText = AddText(*path, 22, kPathText);
    pathText->SetAlignment({lumi::HorizontalAlignment::Right, lumi::VerticalAlignment::Middle});
    pathText->SetAutoSize(true);
    pathText->SetAutoSizeRange(14, 22);
    helper->mergePathText = pathText;
    return helper;
}
