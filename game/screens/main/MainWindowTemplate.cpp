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
#include "game/screens/windows/ScreenIds.h"
#include "game/storage/inventory/InventoryButton.h"
#include "game/storage/inventory/InventoryTemplates.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "game/storage/prizes/PrizeQueueTemplate.h"

using lumi::Color;
using lumi::Object;
using lumi::Vec2;

namespace {

constexpr Vec2 kPrizeButtonAt{16, -140};  // from the top left, under the status bar
constexpr Vec2 kPrizeButtonSize{120, 120};
// As the inventory button in the other corner.
constexpr Vec2 kCornerButtonSize{72, 72};
constexpr float kCornerMargin = 14;
constexpr float kBottomMargin = 4;
constexpr Color kButtonColor{1, 0.8f, 0.35f, 1};

// A round-cornered square with the house emoji in the bottom left corner; it opens the home.
lumi::Button* AddHomeButton(Object& parent) {
    Object* object = parent.CreateChild("HomeButton");
    object->Rect().Place({0, 0}, {kCornerMargin, kBottomMargin}, kCornerButtonSize);
    auto* background = object->AddComponent<lumi::Image>();
    background->SetSprite("button:rounded");
    background->SetColor(kButtonColor);
    Object* icon = object->CreateChild("Icon");
    icon->Rect().Stretch({12, 12}, {12, 12});
    AddImage(*icon, "emoji:🏠", Color::White())->SetPreserveAspect(true);
    object->AddComponent<lumi::CanvasGroup>();
    auto* button = object->AddComponent<lumi::Button>();
    button->SetPressScale(0.92f);
    button->OnClick().AddListener(
        [] { lumi::Signals::Get<GameSignals::ShowWindowSignal>().Dispatch(ScreenIds::HomeWindow); });
    return button;
}

}  // namespace

Object* BuildMainWindow(Object& parent) {
    Object* root = parent.CreateChild(ScreenIds::MainWindow);
    root->Rect().Stretch();
    root->AddComponent<lumi::Image>()->SetColor(Color::FromHex("#f4ead8"));
    auto* window = root->AddComponent<MainWindowController>();
    window->boardView = BoardTemplates::Board(*root);
    window->statusBar = BuildStatusBar(*root)->GetComponent<StatusBarUI>();

    const OrderSideTemplate::Parts orders = OrderSideTemplate::Build(*root);
    window->orderManager = orders.orders;
    window->inventoryManager = orders.counts;
    window->ordersPanel = orders.strip;

    PrizeQueue* prizes = PrizeQueueTemplate::Build(*root);
    prizes->GetObject().Rect().Place({0, 1}, kPrizeButtonAt, kPrizeButtonSize);

    // The inventory's own button (bottom right) opens the inventory and takes dropped items.
    InventoryButton* inventory = InventoryTemplates::Button(*root);
    window->boardView->_inventoryButton = inventory;
    window->inventoryButton = inventory->GetObject().GetComponent<lumi::Button>();
    window->inventoryButtonCanvasGroup = inventory->GetObject().GetComponent<lumi::CanvasGroup>();

    window->seasonPassButton = &RewardTemplates::SeasonPassButton(*root)->GetObject();
    window->homeButton = AddHomeButton(*root);
    window->homeButtonCanvasGroup = window->homeButton->GetObject().GetComponent<lumi::CanvasGroup>();

    // Help for the board: idle hints on it, the next-item suggestion below it.
    root->AddComponent<HintManager>();
    NextItemHelper* nextItem = NextItemPanelTemplate::Build(*root);
    nextItem->_orderManager = window->orderManager;
    nextItem->_inventoryManager = window->inventoryManager;
    return root;
}
