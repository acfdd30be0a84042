/*
 * Builds the board's objects from code: cells, selection frame, plain and currency item views, and
 * the panel that holds the grid. Board works out the cell size from the parent's size, then hands
 * the view its dimensions, colours and the Slot and SelectionFrame functions. No cells exist yet
 * at that point; BoardView calls those functions when it is initialised. The item functions are
 * stored on the manager in the same way.
 */
#include "game/board/grid/BoardTemplates.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/assets/DataAssets.h"
#include "game/board/firstboard/FirstBoardConfig.h"
#include "game/board/firstboard/SimpleBoardInitializer.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardSlot.h"
#include "game/board/grid/BoardView.h"
#include "game/board/views/CurrencyItemController.h"
#include "game/board/views/NormalItemController.h"
#include "game/board/views/SpecialItemTemplates.h"
#include "game/scene/UiBuilders.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

// Screen space the board leaves to the status bar and orders above it and the toolbar below.
constexpr float kTopReserve = 300;
constexpr float kBottomReserve = 196;
constexpr float kSideMargin = 12;
constexpr float kCellGap = 6;
constexpr float kPanelPadding = 8;

constexpr Color kLightCell{0.98f, 0.94f, 0.86f, 1};
constexpr Color kDarkCell{0.93f, 0.86f, 0.75f, 1};
constexpr Color kPanel{0.72f, 0.58f, 0.45f, 1};
constexpr Color kFrame{1.0f, 0.78f, 0.2f, 1};

}  // namespace

// Only the structure is made here. The background gets its colour in BoardSlot::Initialize, so a
// cell used without that call keeps the image's own colour.
BoardSlot* BoardTemplates::Slot(Object& parent) {
    Object* cell = parent.CreateChild("Slot");
    auto* background = cell->AddComponent<lumi::Image>();
    background->SetSprite("panel:flat");
    Object* container = cell->CreateChild("Items");
    container->Rect().Stretch({4, 4}, {4, 4});
    auto* slot = cell->AddComponent<BoardSlot>();
    slot->background = background;
    slot->container = container;
    return slot;
}

Object* BoardTemplates::SelectionFrame(Object& parent) {
    Object* frame = parent.CreateChild("SelectionFrame");
    frame->Rect().Stretch({-2, -2}, {-2, -2});
    AddImage(*frame, "panel:outline", kFrame);
    return frame;
}

namespace {

// The item's emoji picture and opacity group on the view's own object.
template <class View>
ItemControllerBase* PictureItem(Object& parent, const char* name) {
    // Picture, opacity group and view share one object, so moving or fading that object affects
    // the whole item. The view is added last, when the other two are already there.
    Object* item = parent.CreateChild(name);
    auto* image = item->AddComponent<lumi::Image>();
    image->SetPreserveAspect(true);
    item->AddComponent<lumi::CanvasGroup>();
    return item->AddComponent<View>();
}

}  // namespace

ItemControllerBase* BoardTemplates::PlainItem(Object& parent) {
    return PictureItem<NormalItemController>(parent, "Item");
}

ItemControllerBase* BoardTemplates::CurrencyItem(Object& parent) {
    return PictureItem<CurrencyItemController>(parent, "CurrencyItem");
}

BoardView* BoardTemplates::Board(Object& parent) {
    // The parent must have its final size by now, since it is read once and later changes do not
    // reach the numbers below.
    const Vec2 area = parent.Rect().Size();
    const int columns = 7, rows = 9;
    const float width = area.x - 2 * kSideMargin - 2 * kPanelPadding;
    const float height = area.y - kTopReserve - kBottomReserve - 2 * kPanelPadding;
    // Square cells take the tighter of the two fits. In a 720 x 1280 parent the width allows (680
    // - 36) / 7 = 92 and the height (768 - 48) / 9 = 80, so cells are 80 and the grid is 596 x
    // 768. At 720 x 1600 the height would allow about 115, so the width decides and cells are 92.
    const float cell =
        std::min((width - kCellGap * (columns - 1)) / columns, (height - kCellGap * (rows - 1)) / rows);
    const Vec2 grid{cell * columns + kCellGap * (columns - 1), cell * rows + kCellGap * (rows - 1)};
    // Centred in the height left between the reserves.
    const float bottom = kBottomReserve + (height - grid.y) / 2;

    Object* panel = parent.CreateChild("BoardPanel");
    // The padding is added on both sides, so a 596 x 768 grid gets a 612 x 784 panel. With its
    // bottom at 196 the panel ends at 980, exactly 300 below the top of a 1280-high parent.
    panel->Rect().Place({0.5f, 0}, {0, bottom}, grid + Vec2{2, 2} * kPanelPadding);
    AddImage(*panel, "panel:rounded", kPanel);

    Object* board = panel->CreateChild("Board");
    board->Rect().Place({0.5f, 0.5f}, {0, 0}, grid);
    auto* layout = board->AddComponent<lumi::GridLayoutGroup>();
    layout->SetSpacing({kCellGap, kCellGap});
    auto* view = board->AddComponent<BoardView>();
    // These fields have to be set before BoardView::Initialize, which sizes its slot list and
    // creates the cells from them.
    view->width = columns;
    view->height = rows;
    view->_light = kLightCell;
    view->_dark = kDarkCell;
    view->slotPrefab = &Slot;
    view->selectedIndicatorPrefab = &SelectionFrame;
    // A new player's first board, from assets/Data/Board.
    SimpleBoardInitializer::AttachTo(*view, DataAssets::Find<FirstBoardConfig>("FirstBoard"));
    return view;
}

void BoardTemplates::AssignItemTemplates(BoardManager& manager) {
    manager.itemPrefab = &PlainItem;
    manager.currencyPrefab = &CurrencyItem;
    SpecialItemTemplates::Assign(manager);
}
