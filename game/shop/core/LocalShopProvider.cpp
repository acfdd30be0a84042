/*
 * Sells packages locally, with purchase counts kept in lumi::Settings as the only stored state.
 * Initialize must run first, or listing returns nothing and Purchase fails. GetAvailableProducts
 * and Purchase test limits against the same stored count. The package list is held by reference,
 * so it must outlive the provider.
 */
#include "game/shop/core/LocalShopProvider.h"

#include <utility>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/ReadLimits.h"
#include "engine/data/Settings.h"
#include "engine/text/Format.h"
#include "game/shop/core/ShopPackage.h"

using lumi::Log;

void LocalShopProvider::Initialize(std::function<void(bool)> onComplete) {
    Log::Info("[LocalShopProvider] Initializing...");
    // Set before the callback, so that the callback can already list or buy packages.
    isInitialized = true;
    if (onComplete)
        onComplete(true);
    Log::Info(lumi::Format("[LocalShopProvider] Initialized with {0} products", availableProducts.size()));
}

std::vector<const ShopPackage*> LocalShopProvider::GetAvailableProducts() {
    if (!isInitialized) {
        Log::Warning("[LocalShopProvider] Not initialized yet!");
        return {};
    }
    std::vector<const ShopPackage*> available;
    for (const ShopPackage* package : availableProducts) {
        // With a purchaseLimit of 3, a package bought twice is listed and one bought three times
        // is not. Packages without a limit skip the settings read.
        if (package && package->isAvailable &&
            (!package->HasLimit() || GetPurchaseCount(package->packageId) < package->purchaseLimit))
            available.push_back(package);
    }
    return available;
}

void LocalShopProvider::Purchase(const std::string& productId,
                                 std::function<void(const PurchaseResult&)> onComplete) {
    // Capturing by reference works because deliver is used only inside this call. A null callback
    // is allowed, and the purchase still counts.
    auto deliver = [&onComplete](const PurchaseResult& result) {
        if (onComplete)
            onComplete(result);
    };
    if (!isInitialized) {
        Log::Error("[LocalShopProvider] Cannot purchase - not initialized!");
        deliver(PurchaseResult::Failure(productId, "Provider not initialized"));
        return;
    }
    const ShopPackage* package = Find(productId);
    if (!package) {
        Log::Error("[LocalShopProvider] Product not found: " + productId);
        deliver(PurchaseResult::Failure(productId, "Product not found"));
        return;
    }
    // Checked again because a purchase goes by id and need not come from the filtered list.
    if (package->HasLimit() && GetPurchaseCount(productId) >= package->purchaseLimit) {
        Log::Warning("[LocalShopProvider] Purchase limit reached for " + productId);
        deliver(PurchaseResult::Failure(productId, "Purchase limit reached"));
        return;
    }
    Log::Info("[LocalShopProvider] Processing purchase: " + package->displayName);
    // Counted and saved before the result is delivered, so a callback that refreshes the list sees
    // the new count: a package with a limit of 1 is already gone from it.
    IncrementPurchaseCount(productId);
    const std::string transactionId =
        lumi::Format("LOCAL_{0}_{1}", productId, lumi::Clock::LocalNow().Ticks());
    deliver(PurchaseResult::Success(productId, transactionId, package));
    Log::Info("[LocalShopProvider] Purchase successful: " + transactionId);
}

void LocalShopProvider::RestorePurchases(std::function<void(bool)> onComplete) {
    Log::Info("[LocalShopProvider] Restore purchases (local mode - no action needed)");
    if (onComplete)
        onComplete(true);
}

void LocalShopProvider::Cleanup() {
    Log::Info("[LocalShopProvider] Cleanup");
}

int LocalShopProvider::GetPurchaseCount(const std::string& productId) {
    // A package that was never bought has no stored value and reads as 0.
    return lumi::Settings::GetInt(kCountKeyPrefix + productId, 0, 0, lumi::ReadLimits::kMaxCount);
}

void LocalShopProvider::IncrementPurchaseCount(const std::string& productId) {
    lumi::Settings::SetInt(kCountKeyPrefix + productId, GetPurchaseCount(productId) + 1);
    lumi::Settings::Save();
}

// Clears only the packages in the current list; a count stored under any other id stays. One save
// after the loop covers all the deletions.
void LocalShopProvider::ResetPurchaseCounts() {
    for (const ShopPackage* package : availableProducts) {
        if (package)
            lumi::Settings::Delete(kCountKeyPrefix + package->packageId);
    }
    lumi::Settings::Save();
    Log::Info("[LocalShopProvider] Purchase counts reset");
}

// Null entries are skipped, and with duplicate ids the earliest entry wins.
const ShopPackage* LocalShopProvider::Find(const std::string& productId) const {
    for (const ShopPackage* package : availableProducts) {
        if (package && package->packageId == productId)
            return package;
    }
    return nullptr;
}
