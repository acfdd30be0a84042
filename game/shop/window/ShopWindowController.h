#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/window/WindowController.h"

namespace lumi {
class Button;
class Object;
class RtlText;
}  // namespace lumi
class DailyOfferPanel;
class OrderItemShopPanel;
class ShopPackage;

// The shop window ("ShopWindow"): a row of bundle cards and a list of single cards, one card per
// package the shop manager lists, rebuilt at every load, plus the daily offer and order-item
// panels, refreshed with them. While the shop is not ready it shows a loading panel with a
// retry button (retries at least retryCooldown seconds apart). Its canvas is the "ShopCanvas"
// target that purchased packages pop their rewards under.
class ShopWindowController : public lumi::WindowController {
public:
    using CardTemplate = std::function<lumi::Object*(lumi::Object& parent)>;

    CardTemplate shopWidgetPrefab;
    CardTemplate shopBundleWidgetPrefab;
    lumi::Ref<lumi::Object> container;
    lumi::Ref<lumi::Object> bundleContainer;
    lumi::Ref<lumi::Button> closeButton;
    lumi::Ref<lumi::Button> refreshShop;
    lumi::Ref<lumi::Object> loadingPanel;
    lumi::Ref<lumi::RtlText> loadingText;
    lumi::Ref<DailyOfferPanel> dailyOfferPanel;
    lumi::Ref<OrderItemShopPanel> orderItemShopPanel;
    float retryCooldown = 5;

    void RefreshShop();
    void LoadProducts();
    void PopulateShop(const std::vector<const ShopPackage*>& packages);
    void ShowLoading(const std::string& message);
    void HideLoading();
    void OnRetryButtonClicked();
    bool IsRetrying() const { return isRetrying; }

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnPropertiesSet() override { RefreshShop(); }

private:
    static void ClearContainer(lumi::Object* parent);
    void OnShopInitComplete(bool success);
    void OnRetryComplete(bool success);
    void OnProductsLoaded(const std::vector<const ShopPackage*>& products);

    double lastRetryTime = -999;
    bool isRetrying = false;
    // Owner keys of the two one-shot listeners on the manager's start event.
    int initListener_ = 0;
    int retryListener_ = 0;
};
