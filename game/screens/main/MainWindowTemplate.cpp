/*
 * Builds the main window's object tree and hands its parts to the controller. Each part comes from
 * its own template, and the builder's job is to place the parts and cross-link them: the board
 * learns of the inventory button, and the next-item helper shares the window's two managers. Later
 * steps read fields set by earlier ones, so the order of the calls matters. Nothing is started
 * here; the controller does that in its own wiring.
 */
#include "game/screens/main/MainWindowTemplate.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/signal/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameSignals.h"
#include "game/board/grid/BoardTemplates.h"
#include "game/board/grid/BoardView.h"
#include "game/events/seasonpass/SeasonPassUITarget.h"
#include "game/orders/InventoryManager.h"
#include "game/orders/OrderManager.h"
#include "game/orders/OrderSideTemplate.h"
#include "game/orders/cards/OrdersPanel.h"
#include "game/orders/hints/HintManager.h"
#include "game/orders/hints/NextItemHelper.h"
#include "game/orders/hints/NextItemPanelTemplate.h"
#include "game/orders/rewards/PopupRewardTarget.h"
#include "game/orders/rewards/RewardTemplates.h"
#include "game/scene/UiBuilders.h"
#include "game/screens/hud/StatusBarTemplate.h"
#include "game/screens/hud/StatusBarUI.h"
#include "game/screens/main/MainWindowController.h"
#include "game/screens/toolbar/ToolBarTemplate.h"
#include "game/screens/toolbar/ToolBarUI.h"
#include "game/screens/windows/ScreenIds.h"
#include "game/storage/inventory/InventoryButton.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "game/storage/prizes/PrizeQueueTemplate.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

// The negative y leads downwards from the top edge.
constexpr Vec2 kPrizeButtonAt{16, -140};  // from the top left, under the status bar
constexpr Vec2 kPrizeButtonSize{120, 120};
// The next-item suggestion sits between the board and the toolbar.
constexpr float kNextItemBottom = ToolBarTemplate::kHeight + 8;

}  // namespace

Object* BuildMainWindow(Object& parent) {
    Object* root = parent.CreateChild(ScreenIds::MainWindow);
    root->Rect().Stretch();
    root->AddComponent<lumi::Image>()->SetColor(Color::FromHex("#f4ead8"));
    // The controller is added before the parts exist, and its fields are filled in below. They
    // must be set by the time its OnInitialize runs, as parts missing then are skipped. Its
    // boardManager is left unset, so it falls back to the scene's instance.
    auto* window = root->AddComponent<MainWindowController>();
    window->boardView = BoardTemplates::Board(*root);
    window->statusBar = BuildStatusBar(*root)->GetComponent<StatusBarUI>();

    const OrderSideTemplate::Parts orders = OrderSideTemplate::Build(*root);
    window->orderManager = orders.orders;
    window->inventoryManager = orders.counts;
    window->ordersPanel = orders.strip;

    PrizeQueue* prizes = PrizeQueueTemplate::Build(*root);
    // The anchor {0, 1} is the parent's top left corner, which the offset is measured from.
    prizes->GetObject().Rect().Place({0, 1}, kPrizeButtonAt, kPrizeButtonSize);

    window->seasonPassButton = &RewardTemplates::SeasonPassButton(*root)->GetObject();

    // The toolbar under the board holds the home and inventory buttons; the inventory button
    // also takes items dropped from the board.
    ToolBarUI* toolBar = ToolBarTemplate::Build(*root);
    window->toolBar = toolBar;
    window->inventoryButton = toolBar->_inventoryButton;
    // The level gate works through this group on the button's own object. If it were missing, the
    // controller would log a warning and leave the button ungated.
    window->inventoryButtonCanvasGroup = toolBar->_inventoryButton->GetObject().GetComponent<lumi::CanvasGroup>();
    // Makes the button the board's drop target. This writes through boardView, so the board must
    // have been built already.
    window->boardView->_inventoryButton = toolBar->_inventoryButton->GetObject().GetComponent<InventoryButton>();
    window->homeButton = toolBar->_homeButton;
    window->homeButtonCanvasGroup = toolBar->_homeButton->GetObject().GetComponent<lumi::CanvasGroup>();
    window->seasonPassButton->AddComponent<SeasonPassUITarget>();

    // Help for the board: idle hints on it, the next-item suggestion below it.
    root->AddComponent<HintManager>();
    NextItemHelper* nextItem = NextItemPanelTemplate::Build(*root);
    nextItem->GetObject().Rect().SetAnchoredPosition({0, kNextItemBottom});
    // The helper works with the same managers as the window, so this has to follow the order
    // side's build.
    nextItem->_orderManager = window->orderManager;
    nextItem->_inventoryManager = window->inventoryManager;
    return root;
}
