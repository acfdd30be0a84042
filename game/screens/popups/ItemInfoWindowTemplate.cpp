/*
 * Builds the item-info window's objects and stores the parts that change in its
 * ItemInfoWindowController. Build makes the frame and the controller first, because the chain,
 * generator and production helpers write into that controller's fields. Slot and Arrow each make a
 * single piece; Slot also serves the fixed generator picture, and both go to the controller as
 * function pointers, which lets it make more of them. Vertical places are distances down from the
 * panel's top, so moving one band means checking the ones below it.
 */
#include "game/screens/popups/ItemInfoWindowTemplate.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/ScrollRect.h"
#include "game/scene/UiBuilders.h"
#include "game/scene/UiButtons.h"
#include "game/screens/popups/InfoSlot.h"
#include "game/screens/popups/ItemInfoWindowController.h"
#include "game/screens/popups/PopupTemplate.h"
#include "game/screens/windows/ScreenIds.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kPanelSize{660, 760};
constexpr Vec2 kSlotSize{96, 96};
constexpr Vec2 kArrowSize{34, 96};
constexpr float kSlotGap = 6;
// Leaves 10 above and 10 below a 96-high slot.
constexpr float kRowHeight = 116;
// Five 96-wide cells and four gaps of 12 take 528 of the grid's 596 (660 less 40 for the band and
// 24 for its insets); a sixth would need 636.
constexpr int kProductionColumns = 5;

constexpr Color kSlotColor{0.93f, 0.85f, 0.72f, 1};
constexpr Color kLevelPill{0.29f, 0.22f, 0.47f, 0.9f};
constexpr Color kRowColor{0.96f, 0.91f, 0.82f, 1};

constexpr const char* kChainCaption = "زنجیرهٔ ادغام";
constexpr const char* kGeneratorCaption = "از این مولد به دست می‌آید";

// A band across the panel at `top` from its top.
Object* AddBand(Object& panel, const char* name, float top, float height) {
    Object* band = panel.CreateChild(name);
    band->Rect().SetAnchors({0, 1}, {1, 1});
    band->Rect().SetPivot({0.5f, 1});
    // The y axis points up, so a distance down from the top edge is negative. The -40 below is
    // relative to the stretched width: 20 stays free on each side.
    band->Rect().SetAnchoredPosition({0, -top});
    band->Rect().SetSizeDelta({-40, height});
    return band;
}

void BuildChainRow(Object& panel, ItemInfoWindowController& window) {
    PopupTemplate::Caption(panel, kChainCaption, 200, 24);
    // The caption above starts at 200 and is 24 * 2.6 = 62.4 high, so the row begins just where it
    // ends.
    Object* row = AddBand(panel, "ChainRow", 262, kRowHeight);
    AddImage(*row, "panel:rounded", kRowColor, true);
    auto* scroll = row->AddComponent<lumi::ScrollRect>();
    scroll->SetVertical(false);

    Object* content = row->CreateChild("Chain");
    content->Rect().Place({1, 0.5f}, {-8, 0}, {kSlotSize.x, kSlotSize.y});
    auto* layout = content->AddComponent<lumi::HorizontalLayoutGroup>();
    layout->SetSpacing(kSlotGap);
    // Reversed, the first child added stands rightmost and later ones follow to the left, so the
    // chain must be filled from its start.
    layout->SetReverseArrangement(true);
    layout->SetChildAlignment(lumi::ChildAlignment::MiddleCenter);
    // The width follows the children, giving the scroll its range: slot, arrow, slot is 96 + 6 +
    // 34 + 6 + 96 = 238.
    content->AddComponent<lumi::ContentSizeFitter>()->SetHorizontalFit(
        lumi::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(&content->Rect());
    window._scrollRect = scroll;
    window._itemChainContainer = content;
}

void BuildGeneratorPanel(Object& panel, ItemInfoWindowController& window) {
    // Starts at 400 like the production band, so the two overlap while both are active. Neither is
    // hidden here; the controller gets both sections and can switch them.
    Object* section = AddBand(panel, "GeneratorPanel", 400, 180);
    PopupTemplate::Caption(*section, kGeneratorCaption, 0, 24);
    Object* holder = AddChild(*section, "Generator", {1, 1}, {-12, -70}, kSlotSize);
    window._generator = ItemInfoWindowTemplate::Slot(*holder);
    // Slot gives a fixed 96 by 96 size; stretching replaces it, so the holder alone decides place
    // and size.
    window._generator->GetObject().Rect().Stretch();
    window._generatorPanel = section;
}

void BuildProductionPanel(Object& panel, ItemInfoWindowController& window) {
    Object* section = AddBand(panel, "ProductionPanel", 400, 320);
    window._productionCaption =
        PopupTemplate::Caption(*section, ItemInfoWindowController::kProductionCaption, 0, 24);
    Object* grid = section->CreateChild("Production");
    // The 70 keeps the first row clear of the caption, which is 62.4 high.
    grid->Rect().Stretch({12, 0}, {12, 70});
    auto* layout = grid->AddComponent<lumi::GridLayoutGroup>();
    layout->SetCellSize(kSlotSize);
    layout->SetSpacing({12, 12});
    layout->SetStartCorner(lumi::GridLayoutGroup::Corner::UpperRight);
    layout->SetChildAlignment(lumi::ChildAlignment::UpperRight);
    layout->SetConstraint(lumi::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(kProductionColumns);
    window._productionContainer = grid;
    window._productionPanel = section;
}

}  // namespace

InfoSlot* ItemInfoWindowTemplate::Slot(Object& parent) {
    Object* object = parent.CreateChild("InfoSlot");
    object->Rect().SetSizeDelta(kSlotSize);
    auto* slot = object->AddComponent<InfoSlot>();
    slot->_background = AddImage(*object, "button:rounded", kSlotColor);
    // The picture is the badge's parent, so hiding or moving its object takes the level with it.
    slot->_itemImage = AddIcon(*object, "Item", "", 12);
    // The level is a badge on the item's picture, over its lower left corner.
    Object* level = AddChild(slot->_itemImage->GetObject(), "Level", {0, 0}, {-8, -8}, {34, 28});
    AddImage(*level, "button:pill", kLevelPill);
    slot->_levelText = AddText(*level, 18, Color::White());
    return slot;
}

Object* ItemInfoWindowTemplate::Arrow(Object& parent) {
    Object* arrow = parent.CreateChild("Arrow");
    arrow->Rect().SetSizeDelta(kArrowSize);
    AddIcon(*arrow, "Picture", "emoji:⬅️", 2);
    return arrow;
}

Object* ItemInfoWindowTemplate::Build(Object& parent) {
    Object* panel = nullptr;
    Object* root = PopupTemplate::Root(parent, ScreenIds::InfoItemWindow, kPanelSize, panel);
    auto* window = root->AddComponent<ItemInfoWindowController>();
    window->_slotTemplate = &ItemInfoWindowTemplate::Slot;
    window->_arrowTemplate = &ItemInfoWindowTemplate::Arrow;

    lumi::RtlText* name = AddRibbonTitle(*panel, "", 380);
    window->_itemNameLocalize = name->GetObject().AddComponent<lumi::LocalizedString>();
    lumi::RtlText* description = PopupTemplate::Caption(*panel, "", 96, 24);
    description->SetAlignment({lumi::HorizontalAlignment::Center, lumi::VerticalAlignment::Middle});
    window->_itemDesLocalize = description->GetObject().AddComponent<lumi::LocalizedString>();
    window->_closeBtn = AddCloseButton(*panel);

    BuildChainRow(*panel, *window);
    BuildGeneratorPanel(*panel, *window);
    BuildProductionPanel(*panel, *window);
    return root;
}
