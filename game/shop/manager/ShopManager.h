#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/signal/Event.h"
#include "game/shop/core/IPurchaseProvider.h"
#include "game/shop/core/PurchaseResult.h"
#include "game/shop/core/ShopTypes.h"

namespace lumi {
class Object;
}
class ShopPackage;

// The shop: the configured packages and the provider they are bought through. It starts the
// provider when it starts, lists what can be bought, runs a card's purchase and grants the
// package through the reward manager: as claim pops under the "ShopCanvas" target when a shop
// window has registered it (each reward credited when its pop ends), else credited at once.
// A package priced in game currency costs its price in gems, taken when the purchase succeeds.
// With the local provider a purchase, its grant and OnPurchaseComplete all happen inside
// PurchaseProduct.
class ShopManager : public lumi::Singleton<ShopManager> {
public:
    // The sign of a purchase that went through, over the card: what was bought and, for a
    // package with items, where they wait (the prize stack beside the board).
    static constexpr const char* kBoughtText = "خریدی: {0}";
    static constexpr const char* kBoughtItemsText = "خریدی: {0}\nآیتم‌هایش در جایزه‌های کنار صفحهٔ بازی منتظرت هستند.";

    std::vector<const ShopPackage*> shopPackages;
    ProviderType providerType = ProviderType::Local;

    lumi::Event<bool> OnInitializationComplete;
    lumi::Event<const PurchaseResult&> OnPurchaseComplete;
    lumi::Event<const std::vector<const ShopPackage*>&> OnProductsLoaded;

    bool IsInitialized() const { return isInitialized; }
    IPurchaseProvider* CurrentProvider() const { return currentProvider.get(); }

    std::vector<const ShopPackage*> GetAvailableProducts();
    // The first configured package of that id, whatever its availability; none when absent.
    const ShopPackage* GetAvailableProduct(const std::string& id);
    // Buys for a card; the claim pops start at claimButton (none: at the "ShopCanvas" target),
    // and the refusal tooltips point at it.
    void PurchaseProduct(const std::string& productId, lumi::Object* claimButton);
    void RestorePurchases();
    void RetryInitialization();
    // Starts the given provider and uses it from now on.
    void SetProvider(std::unique_ptr<IPurchaseProvider> provider);

protected:
    void Awake() override { ClaimInstance(); }
    void Start() override;
    void OnDestroy() override;

private:
    void InitializeShop();
    // Starts whatever provider is current.
    void StartProvider();
    void LoadProducts();
    void ProcessPurchaseRewards(const ShopPackage& package, lumi::Object* claimButton);
    void HandlePurchase(const PurchaseResult& result, lumi::Object* claimButton);
    static void ShowTooltip(const std::string& text, lumi::Object* anchor);

    std::unique_ptr<IPurchaseProvider> currentProvider;
    bool isInitialized = false;
};
