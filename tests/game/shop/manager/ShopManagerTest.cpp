/*
 * Checks the shop manager, which sits between the provider that sells and the player's balances,
 * tooltips and reward display. StartShop hands it the packages and records its purchase results,
 * while the fixture collects each tooltip text. Tests buy by id and then compare results, balances
 * and messages. Packages a test adds must be in place before StartShop, which passes their
 * addresses on.
 */
#include "game/shop/manager/ShopManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "game/board/items/ItemDatabase.h"
#include "game/screens/tooltips/TooltipManagerSignals.h"
#include "game/shop/core/LocalShopProvider.h"
#include "game/shop/core/ShopPackage.h"
#include "game/orders/rewards/ShownBalances.h"
#include "tests/game/orders/rewards/RewardFixture.h"

using lumi::LogLevel;
using RewardType = RewardData::RewardType;

namespace {

// The price type follows from the price: 20 means payment in gems, while the default 0 marks a
// real-money package.
ShopPackage Package(const std::string& id, std::vector<RewardData> rewards, int gemPrice = 0) {
    ShopPackage package;
    package.packageId = id;
    package.displayName = id;
    package.rewards = std::move(rewards);
    package.price = gemPrice;
    package.priceType = gemPrice > 0 ? PriceType::InGameCurrency : PriceType::RealMoney;
    return package;
}

RewardData Gems(int amount) {
    RewardData reward;
    reward.type = RewardType::Gems;
    reward.amount = amount;
    return reward;
}

class ShopManagerTest : public reward_test::RewardFixture {
protected:
    ShopManagerTest() {
        // Room for eight keeps the addresses given to the shop valid, as no push_back within that
        // number moves the packages.
        packages.reserve(8);
        packages.push_back(Package("gems", {Gems(50)}));
        packages.push_back(Package("energy_for_gems", {RewardData{}}, 20));
        // Only the amount is set and the type keeps its default.
        // AGemPriceIsPaidOnlyWhenThePurchaseGoesThrough expects 30 energy from it, so it relies on
        // that default being energy.
        packages.back().rewards[0].amount = 30;
        packages.push_back(Package("empty", {}));
        lumi::Signals::Get<ShowTooltipSignal>().AddListener(
            this, [this](const std::string& text, lumi::Object*, const std::string&) { tooltips.push_back(text); });
    }

    // The packages, the provider type and the listener are set between AddComponent and Step,
    // because the shop starts with that first step and reads its setup then.
    ShopManager* StartShop(ProviderType type = ProviderType::Local) {
        ShopManager* shop = scene.CreateObject("ShopManager")->AddComponent<ShopManager>();
        for (const ShopPackage& package : packages)
            shop->shopPackages.push_back(&package);
        shop->providerType = type;
        shop->OnPurchaseComplete.Add(this, [this](const PurchaseResult& result) { results.push_back(result); });
        Step();
        return shop;
    }

    lumi::LogCapture log;
    std::vector<ShopPackage> packages;
    std::vector<std::string> tooltips;
    std::vector<PurchaseResult> results;
};

TEST_F(ShopManagerTest, APurchasePaysItsRewardsWithTheSaleAndPopsThemUnderTheShopCanvas) {
    ShopManager* shop = StartShop();
    ASSERT_TRUE(shop->IsInitialized());
    // With this target registered the rewards pop up under the canvas.
    // WithoutAShopCanvasTheRewardsAreCreditedAtOnce covers the other path.
    targets->RegisterTarget("ShopCanvas", canvas);
    const int gems = PlayerProgress::Gems();
    shop->PurchaseProduct("gems", nullptr);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(PlayerProgress::Gems(), gems + 50) << "the contents come with the sale, in one step";
    // Shown takes the true balance and answers what the player sees. The 50 gems are already owned
    // but still held back from the display until the pop has played.
    EXPECT_EQ(ShownBalances::Shown(RewardData::RewardType::Gems, gems + 50), gems);
    StepSeconds(4);
    EXPECT_EQ(PlayerProgress::Gems(), gems + 50);
    EXPECT_EQ(ShownBalances::Shown(RewardData::RewardType::Gems, gems + 50), gems + 50);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[ShopManager] Rewards claimed: gems"));
    // Two more seconds make sure that the finished animation does not pay the gems a second time.
    StepSeconds(2);
    EXPECT_EQ(PlayerProgress::Gems(), gems + 50);
}

// The player is told what was bought, and where a package's items went.
TEST_F(ShopManagerTest, APurchaseSaysWhatWasBoughtAndWhereItsItemsWait) {
    RewardData cake;
    cake.type = RewardType::Item;
    cake.itemData = ItemDatabase::GetItem("sweet_9");
    cake.amount = 1;
    // A single item among the rewards is enough to select the text about items, even with gems
    // beside it.
    packages.push_back(Package("cake", {cake, Gems(5)}));
    ShopManager* shop = StartShop();
    shop->PurchaseProduct("gems", nullptr);
    shop->PurchaseProduct("cake", nullptr);
    EXPECT_EQ(tooltips, (std::vector<std::string>{lumi::Format(ShopManager::kBoughtText, "gems"),
                                                  lumi::Format(ShopManager::kBoughtItemsText, "cake")}));
}

TEST_F(ShopManagerTest, WithoutAShopCanvasTheRewardsAreCreditedAtOnce) {
    ShopManager* shop = StartShop();
    const int gems = PlayerProgress::Gems();
    shop->PurchaseProduct("gems", nullptr);
    EXPECT_EQ(PlayerProgress::Gems(), gems + 50);
    // A package without rewards is still a valid sale and must report success.
    shop->PurchaseProduct("empty", nullptr);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].success);
}

TEST_F(ShopManagerTest, AGemPriceIsPaidOnlyWhenThePurchaseGoesThrough) {
    ShopManager* shop = StartShop();
    // 10 gems do not cover the price of 20, so the balance stays and no purchase is counted. With
    // 25 the sale goes through and leaves 5.
    PlayerProgress::SetGems(10);
    shop->PurchaseProduct("energy_for_gems", nullptr);
    EXPECT_FALSE(results.back().success);
    EXPECT_EQ(PlayerProgress::Gems(), 10);
    EXPECT_EQ(LocalShopProvider::GetPurchaseCount("energy_for_gems"), 0);
    EXPECT_EQ(tooltips, std::vector<std::string>{"الماس کافی نداری."});

    PlayerProgress::SetGems(25);
    const int energy = PlayerProgress::Energy();
    shop->PurchaseProduct("energy_for_gems", nullptr);
    EXPECT_TRUE(results.back().success);
    EXPECT_EQ(PlayerProgress::Gems(), 5);
    EXPECT_EQ(PlayerProgress::Energy(), energy + 30);
}

TEST_F(ShopManagerTest, AFailedPurchaseShowsItsTooltipAndGrantsNothing) {
    ShopManager* shop = StartShop();
    // The refusal comes from the provider, and the manager passes its reason on in the result
    // while the player sees only a general message.
    shop->PurchaseProduct("missing", nullptr);
    EXPECT_FALSE(results.back().success);
    EXPECT_EQ(results.back().errorMessage, "Product not found");
    EXPECT_EQ(tooltips, std::vector<std::string>{"خرید انجام نشد. لطفا دوباره تلاش کن."});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ShopManager] Purchase failed: Product not found"));
}

TEST_F(ShopManagerTest, OtherStoreKindsRunOnTheLocalProvider) {
    // A kind without a provider of its own falls back to the local one with a warning, so the shop
    // still starts and sells.
    ShopManager* shop = StartShop(ProviderType::CafeBazaar);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[ShopManager] Unknown provider type, using local"));
    EXPECT_TRUE(shop->IsInitialized());
    EXPECT_EQ(shop->GetAvailableProducts().size(), 3u);
    EXPECT_EQ(shop->GetAvailableProduct("empty"), &packages[2]);
    EXPECT_EQ(shop->GetAvailableProduct("missing"), nullptr);
}

// A store that never answers its start.
class SilentProvider : public IPurchaseProvider {
public:
    // Keeps the callback instead of calling it, so that the test can deliver the answer later
    // through pending.
    void Initialize(std::function<void(bool)> onComplete) override { pending = std::move(onComplete); }
    std::vector<const ShopPackage*> GetAvailableProducts() override { return {}; }
    void Purchase(const std::string&, std::function<void(const PurchaseResult&)>) override {}
    void RestorePurchases(std::function<void(bool)>) override {}
    void Cleanup() override {}
    bool IsInitialized() const override { return false; }
    std::function<void(bool)> pending;
};

TEST_F(ShopManagerTest, TheProviderGivenIsTheProviderUsedAndAShopNotReadyRefuses) {
    ShopManager* shop = StartShop();
    auto silent = std::make_unique<SilentProvider>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty. It stays valid
    // as long as the shop keeps this provider.
    SilentProvider* given = silent.get();
    shop->SetProvider(std::move(silent));
    EXPECT_EQ(shop->CurrentProvider(), given);
    EXPECT_FALSE(shop->IsInitialized());

    // SilentProvider never answers a purchase, so the recorded result proves that the manager
    // refuses before asking the provider.
    shop->PurchaseProduct("gems", nullptr);
    EXPECT_EQ(results.back().errorMessage, "Shop not initialized");
    EXPECT_EQ(tooltips, std::vector<std::string>{"اتصال به فروشگاه ممکن نیست. \n اینترنتت رو بررسی کن."});

    // The late answer makes the shop ready although the provider's own IsInitialized still returns
    // false, so the shop goes by the callback.
    given->pending(true);
    EXPECT_TRUE(shop->IsInitialized());
}

}  // namespace
