/*
 * Runs the shop window: waits for the ShopManager, builds cards for its packages and refreshes the
 * two panels. RefreshShop loads at once if the manager is ready, or else waits for its start event
 * through a listener. After a failed start it shows an offline notice and then loads what the
 * manager lists; a retry press goes through its own listener and a cooldown. The listeners capture
 * this, so RemoveListeners has to take them off the manager.
 */
#include "game/shop/window/ShopWindowController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RtlText.h"
#include "game/board/audio/PlaySfx.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/shop/core/ShopPackage.h"
#include "game/shop/dailyoffer/DailyOfferPanel.h"
#include "game/shop/manager/ShopManager.h"
#include "game/shop/orderitems/OrderItemShopPanel.h"
#include "game/shop/window/ShopWidget.h"

namespace {

constexpr const char* kConnecting = "در حال اتصال به فروشگاه...";
constexpr const char* kOffline = "اتصال انجام نشد. فروشگاه آفلاین نمایش داده میشود";
constexpr const char* kRetryFailed = "اتصال انجام نشد. دوباره تلاش کنید.";
constexpr const char* kNothingToShow = "محصولی برای نمایش وجود ندارد";

}  // namespace

void ShopWindowController::AddListeners() {
    auto* canvas = GetObject().GetComponentInParent<lumi::Canvas>();
    if (UITargetRegistry* targets = UITargetRegistry::Instance(); targets && canvas)
        targets->RegisterTarget("ShopCanvas", &canvas->GetObject());
    if (closeButton)
        closeButton->OnClick().AddListener([this] {
            PlaySfx(AudioID::ButtonClick);
            RequestClose();
        });
    if (refreshShop)
        refreshShop->OnClick().AddListener([this] { OnRetryButtonClicked(); });
    if (ShopManager* shop = ShopManager::Instance())
        shop->OnProductsLoaded.Add(this, [this](const std::vector<const ShopPackage*>& products) {
            OnProductsLoaded(products);
        });
}

void ShopWindowController::RemoveListeners() {
    if (ShopManager* shop = ShopManager::Instance()) {
        shop->OnProductsLoaded.Remove(this);
        // The two member addresses serve as owner keys apart from this, so a one-shot can be
        // removed without touching the products listener.
        shop->OnInitializationComplete.Remove(&initListener_);
        shop->OnInitializationComplete.Remove(&retryListener_);
    }
    // With its listener gone a pending retry cannot reach OnRetryComplete, and a flag left true
    // would block later retries.
    isRetrying = false;
}

void ShopWindowController::RefreshShop() {
    ShopManager* shop = ShopManager::Instance();
    if (shop && shop->IsInitialized()) {
        LoadProducts();
        return;
    }
    ShowLoading(kConnecting);
    if (shop) {
        // Removing first keeps a single listener when RefreshShop runs twice before the start
        // finishes.
        shop->OnInitializationComplete.Remove(&initListener_);
        shop->OnInitializationComplete.Add(&initListener_, [this](bool success) { OnShopInitComplete(success); });
    }
}

void ShopWindowController::OnShopInitComplete(bool success) {
    if (ShopManager* shop = ShopManager::Instance())
        shop->OnInitializationComplete.Remove(&initListener_);
    if (success) {
        LoadProducts();
        return;
    }
    ShowLoading(kOffline);
    // Delayed because LoadProducts hides the loading panel, and the notice would be gone before it
    // could be read.
    lumi::DelayedCalls::After(1, [this] { LoadProducts(); }, &GetObject());
}

void ShopWindowController::LoadProducts() {
    ShopManager* shop = ShopManager::Instance();
    // Without a manager the list is empty, which clears the old cards.
    PopulateShop(shop ? shop->GetAvailableProducts() : std::vector<const ShopPackage*>{});
    if (dailyOfferPanel)
        dailyOfferPanel->Refresh();
    if (orderItemShopPanel)
        orderItemShopPanel->Refresh();
    HideLoading();
}

// Redraws the cards alone; unlike LoadProducts it leaves the daily offer and order-item panels as
// they are.
void ShopWindowController::OnProductsLoaded(const std::vector<const ShopPackage*>& products) {
    PopulateShop(products);
    HideLoading();
}

void ShopWindowController::PopulateShop(const std::vector<const ShopPackage*>& packages) {
    ClearContainer(container.Get());
    ClearContainer(bundleContainer.Get());
    if (packages.empty()) {
        lumi::Log::Warning("[ShopWindowController] No products available to display");
        ShowLoading(kNothingToShow);
        return;
    }
    for (const ShopPackage* package : packages) {
        const bool bundle = package->displayType == DisplayType::Bundle;
        // A package of another display type gets no card.
        if (!bundle && package->displayType != DisplayType::Single)
            continue;
        const CardTemplate& card = bundle ? shopBundleWidgetPrefab : shopWidgetPrefab;
        lumi::Object* parent = bundle ? bundleContainer.Get() : container.Get();
        if (!card || !parent)
            continue;
        if (lumi::Object* made = card(*parent))
            if (auto* widget = made->GetComponent<ShopWidget>())
                widget->Initialize(*package);
    }
}

void ShopWindowController::ClearContainer(lumi::Object* parent) {
    if (!parent)
        return;
    // Going up by index relies on Destroy leaving the child in the list during the loop; an
    // immediate removal would shift the rest and skip every second child.
    for (int i = 0; i < parent->ChildCount(); ++i)
        lumi::Object::Destroy(parent->Child(i));
}

void ShopWindowController::ShowLoading(const std::string& message) {
    if (loadingPanel)
        loadingPanel->SetActive(true);
    if (loadingText)
        loadingText->SetText(message);
}

void ShopWindowController::HideLoading() {
    if (loadingPanel)
        loadingPanel->SetActive(false);
}

void ShopWindowController::OnRetryButtonClicked() {
    ShopManager* shop = ShopManager::Instance();
    if (!shop)
        return;
    // If the shop became ready in the meantime, the press loads it without any cooldown.
    if (shop->IsInitialized()) {
        LoadProducts();
        return;
    }
    const double now = lumi::Time::GameTime();
    // At the default of 5, a retry at time 100 blocks presses until 105. The start value of -999
    // lets the first press through.
    if (isRetrying || now - lastRetryTime < retryCooldown)
        return;
    lastRetryTime = now;
    isRetrying = true;
    if (refreshShop)
        refreshShop->SetInteractable(false);
    ShowLoading(kConnecting);
    // Added before the retry starts, so a result reported from inside the call is not missed.
    shop->OnInitializationComplete.Add(&retryListener_, [this](bool success) { OnRetryComplete(success); });
    shop->RetryInitialization();
}

// Frees the button for another try. The cooldown still counts from the press, so after a quick
// failure a new press may be ignored for a while.
void ShopWindowController::OnRetryComplete(bool success) {
    if (ShopManager* shop = ShopManager::Instance())
        shop->OnInitializationComplete.Remove(&retryListener_);
    isRetrying = false;
    if (refreshShop)
        refreshShop->SetInteractable(true);
    if (success)
        LoadProducts();
    else
        ShowLoading(kRetryFailed);
}
