#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/shop/core/IPurchaseProvider.h"

// The store of the device itself: every purchase completes at once, inside the call, and no
// payment or outside store is contacted. It counts each package's purchases in the settings
// ("ShopPurchaseCount_" + product id), so a purchase limit holds across restarts and across a
// new provider.
class LocalShopProvider : public IPurchaseProvider {
public:
    static constexpr const char* kCountKeyPrefix = "ShopPurchaseCount_";

    explicit LocalShopProvider(const std::vector<const ShopPackage*>& products) : availableProducts(products) {}

    void Initialize(std::function<void(bool)> onComplete) override;
    // In the configured order: available packages below their limit.
    std::vector<const ShopPackage*> GetAvailableProducts() override;
    // Checks, in order: started, the package exists (the first of that id), its limit. A hidden
    // package can still be bought by id.
    void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> onComplete) override;
    void RestorePurchases(std::function<void(bool)> onComplete) override;
    void Cleanup() override;
    bool IsInitialized() const override { return isInitialized; }

    static int GetPurchaseCount(const std::string& productId);
    static void IncrementPurchaseCount(const std::string& productId);
    void ResetPurchaseCounts();

private:
    const ShopPackage* Find(const std::string& productId) const;

    const std::vector<const ShopPackage*>& availableProducts;
    bool isInitialized = false;
};
