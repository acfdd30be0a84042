/*
 * Checks the daily shop offer: one claim per local day, one pick that lasts the day, and one sale
 * of that pick. The fixture fills a shop and a panel with the same four packages, and tests move
 * the clock and refresh the panel to change days. The pick and its date are kept in the settings,
 * which is how a refresh finds the same offer again.
 */
#include "game/shop/dailyoffer/DailyOfferPanel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/clock/Random.h"
#include "engine/data/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RtlText.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/events/shopoffer/DailyShopOfferController.h"
#include "game/shop/core/ShopPackage.h"
#include "game/shop/dailyoffer/DailyOfferTemplate.h"
#include "game/shop/manager/ShopManager.h"
#include "game/shop/window/ShopWidget.h"
#include "tests/game/events/EventRun.h"

using lumi::Settings;
using namespace Lumivale::Events;

namespace {

// Each offer costs 5 gems and pays 100 coins, the amounts the sale test counts on.
ShopPackage Offer(const std::string& id) {
    ShopPackage package;
    package.packageId = id;
    package.displayName = id;
    package.displayType = DisplayType::Special;
    package.priceType = PriceType::InGameCurrency;
    package.price = 5;
    RewardData coins;
    coins.type = RewardData::RewardType::Coins;
    coins.amount = 100;
    package.rewards.push_back(coins);
    return package;
}

class DailyOfferTest : public EventRun {
protected:
    DailyOfferTest() {
        lumi::Object* canvas = MakeCanvas();
        shop = scene.CreateObject("ShopManager")->AddComponent<ShopManager>();
        for (const ShopPackage& package : pool)
            shop->shopPackages.push_back(&package);
        // The shop has its packages before this first step and is running by the time the panel is
        // built.
        scene.Step(1 / 60.f);
        lumi::Object* row = canvas->CreateChild("DailyOffer");
        panel = DailyOfferTemplate::Build(*row);
        // The pool the template came with is replaced, so the pick can only be one of the four
        // packages the shop also sells.
        panel->offerPool.clear();
        for (const ShopPackage& package : pool)
            panel->offerPool.push_back(&package);
        panel->Refresh();
        scene.Step(1 / 60.f);
    }

    // The shop and the panel hold pointers into this vector, so it must not grow after the
    // constructor.
    std::vector<ShopPackage> pool{Offer("a"), Offer("b"), Offer("c"), Offer("d")};
    ShopManager* shop = nullptr;
    DailyOfferPanel* panel = nullptr;
};

TEST_F(DailyOfferTest, TheOfferIsClaimedOnceALocalDay) {
    EXPECT_TRUE(events->CanClaimReward("daily_shop_offer"));
    EXPECT_TRUE(panel->claimButton->GetObject().ActiveSelf());
    EXPECT_FALSE(panel->offerWidget->GetObject().ActiveSelf());

    panel->OnClaimClicked();
    EXPECT_FALSE(events->CanClaimReward("daily_shop_offer"));
    EXPECT_FALSE(events->ClaimReward("daily_shop_offer"));
    EXPECT_TRUE(panel->offerWidget->GetObject().ActiveSelf());
    EXPECT_EQ(panel->offerWidget->PackageId(), panel->TodaysOffer()->packageId);

    // One minute past the next midnight is only 9 h 55 min after the start, so the claim has to
    // follow the calendar day and not a span of 24 hours.
    MoveClockTo(kStart.Date().AddDays(1).AddMinutes(1));
    EXPECT_TRUE(events->CanClaimReward("daily_shop_offer"));
}

TEST_F(DailyOfferTest, TodaysPickStaysAllDayAndIsReplacedTheNextDay) {
    const std::string today = panel->TodaysOffer()->packageId;
    // Each seed would lead to a fresh draw if Refresh picked again. An unchanged id over ten seeds
    // shows that the stored pick is used.
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        lumi::Random::Seed(seed);
        panel->Refresh();
        EXPECT_EQ(panel->TodaysOffer()->packageId, today);
    }
    EXPECT_EQ(Settings::GetString("DailyOffer_PackageId"), today);
    EXPECT_EQ(Settings::GetString("DailyOffer_Date"), "2025-03-01");

    // A stored id nobody knows any more brings a new pick for today.
    Settings::SetString("DailyOffer_PackageId", "gone");
    panel->Refresh();
    EXPECT_NE(panel->TodaysOffer()->packageId, "gone");

    std::set<std::string> picks;
    // Twelve days of draws from four packages make a constant pick very unlikely. The last one
    // lands on 1 March plus 12 days, the 13 March checked below.
    for (int day = 1; day <= 12; ++day) {
        MoveClockTo(kStart.AddDays(day));
        panel->Refresh();
        picks.insert(panel->TodaysOffer()->packageId);
    }
    EXPECT_GT(picks.size(), 1u);
    EXPECT_EQ(Settings::GetString("DailyOffer_Date"), "2025-03-13");
}

TEST_F(DailyOfferTest, TodaysOfferSellsOnceAndTheTimerCountsToMidnight) {
    panel->OnClaimClicked();
    EXPECT_EQ(panel->timerText->GetText(), "54:09 فرصت خرید");  // 9 h 54 min left, minutes first
    scene.Step(1 / 60.f);  // the card starts
    // 50 gems minus the price of 5 leaves 45, and the coins rise by 100 within the same click.
    PlayerProgress::SetGems(50);
    const int coins = PlayerProgress::Coins();
    panel->offerWidget->purchaseButton->OnClick().Invoke();
    EXPECT_EQ(PlayerProgress::Gems(), 45);
    EXPECT_EQ(PlayerProgress::Coins(), coins + 100);
    EXPECT_FALSE(panel->offerWidget->purchaseButton->Interactable());
    EXPECT_EQ(panel->offerWidget->packagePrice->GetText(), "خریداری شد");

    // Rebuilding the card on the same day must not open the sale again.
    panel->Refresh();
    EXPECT_FALSE(panel->offerWidget->purchaseButton->Interactable());
    // A new day allows a new claim and a new sale, whichever package is drawn, even the one bought
    // yesterday.
    MoveClockTo(kStart.AddDays(1));
    panel->Refresh();
    panel->OnClaimClicked();
    EXPECT_TRUE(panel->offerWidget->purchaseButton->Interactable());
}

}  // namespace
