/*
 * Runs purchases from the card's click to the granted rewards. Start creates a provider, whose
 * answer sets the initialized flag; until then listing, buying and restoring are refused.
 * PurchaseProduct checks the gem balance and asks the provider, and the answer goes through
 * HandlePurchase, which takes the price, grants the rewards, shows a tooltip and tells the
 * listeners. Replacing the provider clears the flag until the new one has answered.
 */
#include "game/shop/manager/ShopManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "game/board/audio/PlaySfx.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/rewards/RewardManager.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "game/screens/ui/UITargetRegistry.h"
#include "game/shop/core/LocalShopProvider.h"
#include "game/shop/core/ShopPackage.h"
#include "game/storage/save/Transaction.h"

using lumi::Log;

namespace {

constexpr const char* kShopCanvasKey = "ShopCanvas";
constexpr const char* kNoConnection = "اتصال به فروشگاه ممکن نیست. \n اینترنتت رو بررسی کن.";
constexpr const char* kPurchaseFailed = "خرید انجام نشد. لطفا دوباره تلاش کن.";
constexpr const char* kNotEnoughGems = "الماس کافی نداری.";

bool CostsGems(const ShopPackage& package) {
    // A game-currency package with price 0 is free: it skips both the balance check and the spend.
    return package.priceType == PriceType::InGameCurrency && package.price > 0;
}

}  // namespace

void ShopManager::Start() {
    InitializeShop();
}

void ShopManager::OnDestroy() {
    if (currentProvider)
        currentProvider->Cleanup();
}

void ShopManager::InitializeShop() {
    Log::Info("[ShopManager] Initializing shop...");
    if (providerType != ProviderType::Local)
        Log::Warning("[ShopManager] Unknown provider type, using local");
    // A retry can find an earlier provider here, which is cleaned up before it is replaced.
    if (currentProvider)
        currentProvider->Cleanup();
    currentProvider = std::make_unique<LocalShopProvider>(shopPackages);
    StartProvider();
}

void ShopManager::StartProvider() {
    // The answer may come after the manager is destroyed, so the callback holds a checked
    // reference and not `this`.
    lumi::Ref<ShopManager> self(this);
    currentProvider->Initialize([self](bool success) {
        if (!self)
            return;
        // The flag is set before LoadProducts, which refuses to run without it. Listeners
        // therefore get the product list before they hear that initialization succeeded; on
        // failure they get only the second event, with false.
        self->isInitialized = success;
        if (success) {
            Log::Info("[ShopManager] Local provider initialized");
            self->LoadProducts();
        }
        self->OnInitializationComplete.Invoke(success);
    });
}

void ShopManager::LoadProducts() {
    if (!isInitialized) {
        Log::Warning("[ShopManager] Cannot load products - not initialized");
        return;
    }
    const std::vector<const ShopPackage*> products = currentProvider->GetAvailableProducts();
    Log::Info(lumi::Format("[ShopManager] Loaded {0} products {1}", products.size(), ""));
    OnProductsLoaded.Invoke(products);
}

std::vector<const ShopPackage*> ShopManager::GetAvailableProducts() {
    if (!isInitialized) {
        Log::Warning("[ShopManager] Cannot get products - not initialized");
        return {};
    }
    return currentProvider->GetAvailableProducts();
}

const ShopPackage* ShopManager::GetAvailableProduct(const std::string& id) {
    if (!isInitialized) {
        Log::Warning("[ShopManager] Cannot get products - not initialized");
        return nullptr;
    }
    // Searches the configured packages and not the provider's list, so a package the provider
    // leaves out can still be found.
    for (const ShopPackage* package : shopPackages) {
        if (package && package->packageId == id)
            return package;
    }
    return nullptr;
}

void ShopManager::PurchaseProduct(const std::string& productId, lumi::Object* claimButton) {
    PlaySfx(AudioID::ButtonClick);
    if (!isInitialized) {
        Log::Error("[ShopManager] Cannot purchase - shop not initialized");
        // Refusals reach the listeners too, so a card waiting for an answer gets one for each
        // request.
        OnPurchaseComplete.Invoke(PurchaseResult::Failure(productId, "Shop not initialized"));
        ShowTooltip(kNoConnection, claimButton);
        return;
    }
    // A gem price is checked before the store is asked and taken once it has sold.
    if (const ShopPackage* package = GetAvailableProduct(productId);
        package && CostsGems(*package) && PlayerProgress::Gems() < package->price) {
        // With a price of 20, a balance of 19 stops here and a balance of 20 goes on. An id that
        // is not configured has no price to check and is left to the provider.
        Log::Warning("[ShopManager] Not enough gems for " + productId);
        OnPurchaseComplete.Invoke(PurchaseResult::Failure(productId, "Not enough gems"));
        ShowTooltip(kNotEnoughGems, claimButton);
        return;
    }
    Log::Info("[ShopManager] Attempting to purchase: " + productId);
    // Both references are checked ones because a provider may answer later, when the window with
    // its button or the manager itself is gone.
    lumi::Ref<ShopManager> self(this);
    lumi::Ref<lumi::Object> button(claimButton);
    // The store's count of the sale, its price and its contents are one step, saved together
    // (the local store answers at once, inside it).
    Transaction::Run("shop purchase", [&] {
        currentProvider->Purchase(productId, [self, button](const PurchaseResult& result) {
            if (self)
                self->HandlePurchase(result, button.Get());
        });
    });
}

void ShopManager::HandlePurchase(const PurchaseResult& result, lumi::Object* claimButton) {
    // Opens its own transaction because a provider that answers later calls this after the one in
    // PurchaseProduct has ended.
    Transaction::Run("shop purchase", [&] {
        if (result.success) {
            Log::Info("[ShopManager] Purchase successful: " + result.productId);
            // A success that carries no package charges and grants nothing, but the listeners are
            // still told.
            if (result.package) {
                if (CostsGems(*result.package))
                    PlayerProgress::SpendGems(result.package->price);
                ProcessPurchaseRewards(*result.package, claimButton);
                // One item among the rewards is enough for the longer text: gems plus an item gets
                // it, gems alone does not.
                const bool items = std::any_of(result.package->rewards.begin(), result.package->rewards.end(),
                                               [](const RewardData& reward) { return reward.type == RewardData::RewardType::Item; });
                ShowTooltip(lumi::Format(items ? kBoughtItemsText : kBoughtText, result.package->displayName),
                            claimButton);
            }
        } else {
            Log::Error("[ShopManager] Purchase failed: " + result.errorMessage);
            ShowTooltip(kPurchaseFailed, claimButton);
        }
        // Comes last, so listeners run after the gems are taken and the rewards handed over, and
        // what they store falls within the same transaction.
        OnPurchaseComplete.Invoke(result);
    });
}

void ShopManager::ProcessPurchaseRewards(const ShopPackage& package, lumi::Object* claimButton) {
    if (package.rewards.empty())
        return;
    RewardManager* rewardManager = RewardManager::Instance();
    if (!rewardManager) {
        Log::Error("[ShopManager] No reward manager; the package is not granted: " + package.packageId);
        return;
    }
    // Each grant gets its own records: the package's stay as they were loaded.
    RewardManager::Rewards rewards;
    for (const RewardData& reward : package.rewards)
        rewards.push_back(std::make_shared<RewardData>(reward));

    UITargetRegistry* targets = UITargetRegistry::Instance();
    lumi::Object* canvas = targets ? targets->GetTarget(kShopCanvasKey) : nullptr;
    // The pops need a canvas to play on. Without one, as when no shop window is open, the rewards
    // are applied directly.
    if (!canvas) {
        for (const std::shared_ptr<RewardData>& reward : rewards)
            rewardManager->ApplyReward(reward);
        return;
    }
    const lumi::Object& start = claimButton ? *claimButton : *canvas;
    // The name is copied into the callback, which may run after this method has returned.
    rewardManager->ShowClaimRewards(std::move(rewards), start, canvas, [name = package.displayName] {
        Log::Info("[ShopManager] Rewards claimed: " + name);
    });
}

void ShopManager::RestorePurchases() {
    if (!isInitialized) {
        Log::Warning("[ShopManager] Cannot restore - not initialized");
        return;
    }
    Log::Info("[ShopManager] Restoring purchases...");
    currentProvider->RestorePurchases([](bool success) {
        if (success)
            Log::Info("[ShopManager] Purchases restored successfully");
        else
            Log::Warning("[ShopManager] Failed to restore purchases");
    });
}

void ShopManager::RetryInitialization() {
    if (isInitialized) {
        Log::Info("[ShopManager] Already initialized");
        return;
    }
    Log::Info("[ShopManager] Retrying shop initialization...");
    isInitialized = false;
    // This makes a new local provider, so one given to SetProvider that failed to start is
    // replaced by it.
    InitializeShop();
}

void ShopManager::SetProvider(std::unique_ptr<IPurchaseProvider> provider) {
    // A null provider is ignored and the current one stays in use.
    if (!provider)
        return;
    if (currentProvider)
        currentProvider->Cleanup();
    currentProvider = std::move(provider);
    // Until the new provider answers, purchases are refused and not sent to a store that is not
    // ready.
    isInitialized = false;
    StartProvider();
}

void ShopManager::ShowTooltip(const std::string& text, lumi::Object* anchor) {
    lumi::Signals::Get<ShowTooltipSignal>().Dispatch(text, anchor, "");
}
