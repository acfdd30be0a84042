/*
 * Builds the shop window over a hand-made package list and checks the cards it shows, the reward a
 * purchase pays and the notice for an empty shop. The fixture owns the packages, hands pointers to
 * them to the ShopManager, then builds the window and steps once. Each test fills the window
 * itself through RefreshShop or PopulateShop and reads the cards back as children of the bundle
 * container or the general one.
 */
#include "game/shop/window/ShopWindowController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RtlText.h"
#include "game/shop/core/ShopPackage.h"
#include "game/shop/manager/ShopManager.h"
#include "game/shop/window/ShopRewardItem.h"
#include "game/shop/window/ShopWidget.h"
#include "game/shop/window/ShopWindowTemplate.h"
#include "tests/game/orders/rewards/RewardFixture.h"

namespace {

// Rewards are 100, 200, 300 coins and so on, so each slot's text can be told apart and a package
// with two rewards pays 300 in all.
ShopPackage Package(const std::string& id, DisplayType display, int rewardCount) {
    ShopPackage package;
    package.packageId = id;
    package.displayName = id;
    package.displayType = display;
    package.priceType = PriceType::RealMoney;
    package.realMoneyPriceString = "۱۹٬۰۰۰ تومان";
    for (int i = 0; i < rewardCount; ++i) {
        RewardData reward;
        reward.type = RewardData::RewardType::Coins;
        reward.amount = 100 * (i + 1);
        package.rewards.push_back(reward);
    }
    return package;
}

class ShopWindowTest : public reward_test::RewardFixture {
protected:
    ShopWindowTest() {
        // Only the bundle and the two singles are expected in the containers that are checked; the
        // special and off packages must not raise those counts.
        packages = {Package("bundle", DisplayType::Bundle, 2), Package("single", DisplayType::Single, 0),
                    Package("special", DisplayType::Special, 1), Package("off", DisplayType::Off, 1),
                    Package("crowded", DisplayType::Single, 3)};
        packages[1].priceType = PriceType::InGameCurrency;
        packages[1].price = 250;
        shop = scene.CreateObject("ShopManager")->AddComponent<ShopManager>();
        // The manager gets pointers into the vector, so packages must not grow or be reassigned
        // after this loop.
        for (const ShopPackage& package : packages)
            shop->shopPackages.push_back(&package);
        window = BuildShopWindow(*canvas)->GetComponent<ShopWindowController>();
        Step();
    }

    // Destroyed cards can still be listed as children after a reload, so they are left out of the
    // result.
    std::vector<ShopWidget*> Cards(lumi::Object* container) {
        std::vector<ShopWidget*> cards;
        for (int i = 0; i < container->ChildCount(); ++i)
            if (!container->Child(i)->IsDestroyed())
                cards.push_back(container->Child(i)->GetComponent<ShopWidget>());
        return cards;
    }
    // A card may have more reward slots than its package has rewards; the unused ones are inactive
    // and not counted.
    static int ShownSlots(const ShopWidget& card) {
        int shown = 0;
        for (const auto& slot : card.rewardItems)
            shown += slot->GetObject().ActiveSelf() ? 1 : 0;
        return shown;
    }

    std::vector<ShopPackage> packages;
    ShopManager* shop = nullptr;
    ShopWindowController* window = nullptr;
};

TEST_F(ShopWindowTest, BundlesAndSinglesGetCardsWithTheirPricesAsGiven) {
    window->RefreshShop();

    const std::vector<ShopWidget*> bundles = Cards(window->bundleContainer.Get());
    const std::vector<ShopWidget*> singles = Cards(window->container.Get());
    ASSERT_EQ(bundles.size(), 1u);
    ASSERT_EQ(singles.size(), 2u);
    EXPECT_EQ(bundles[0]->PackageId(), "bundle");
    EXPECT_EQ(bundles[0]->packagePrice->GetText(), "۱۹٬۰۰۰ تومان");
    EXPECT_EQ(ShownSlots(*bundles[0]), 2);
    // An in-game price is made into text from its number, here 250, whereas a real-money price is
    // shown exactly as its string was given.
    EXPECT_EQ(singles[0]->packagePrice->GetText(), "250 الماس");
    EXPECT_EQ(ShownSlots(*singles[0]), 0);
    // Every card shows all it pays, read from the right.
    EXPECT_EQ(ShownSlots(*singles[1]), 3);
    Step();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(singles[1]->rewardItems[i]->amountText->GetText(), std::to_string(100 * (i + 1)));
    const float first = singles[1]->rewardItems[0]->Rect().WorldRect().Center().x;
    const float second = singles[1]->rewardItems[1]->Rect().WorldRect().Center().x;
    // The first reward has the larger x, so it lies to the right of the second.
    EXPECT_GT(first, second);
    EXPECT_NEAR(singles[1]->rewardItems[1]->Rect().WorldRect().Center().x,
                singles[1]->Rect().WorldRect().Center().x, 1) << "centred on the card";
    EXPECT_FALSE(window->loadingPanel->ActiveSelf());

    // A reload builds the cards afresh.
    window->RefreshShop();
    Step();
    // Still two and not four: the old cards are replaced, not added to.
    EXPECT_EQ(Cards(window->container.Get()).size(), 2u);
}

TEST_F(ShopWindowTest, ACardBuysItsPackage) {
    window->RefreshShop();
    ShopWidget* card = Cards(window->bundleContainer.Get())[0];
    Step();
    card->purchaseButton->OnClick().Invoke();
    StepSeconds(4);
    // The bundle's rewards are 100 + 200 coins. They are read after four seconds, which leaves
    // time for the payout to finish.
    EXPECT_EQ(PlayerProgress::Coins(), 300);
}

TEST_F(ShopWindowTest, AnEmptyShopSaysSo) {
    shop->shopPackages.clear();
    shop->RetryInitialization();  // already started: nothing changes
    // The empty list is passed in directly. The loading panel doubles as the notice, so it stays
    // visible with its text changed.
    window->PopulateShop({});
    EXPECT_TRUE(window->loadingPanel->ActiveSelf());
    EXPECT_EQ(window->loadingText->GetText(), "محصولی برای نمایش وجود ندارد");
}

}  // namespace
