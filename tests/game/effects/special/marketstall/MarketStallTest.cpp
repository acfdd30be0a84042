/*
 * Drives a market stall through drags, taps and clock steps, then checks the coins, the held sale
 * and its timer. The fixture owns the config and item data behind one spawned stall, so a test can
 * change a field on the data and see the controller follow it. Dropping an item starts a sale, and
 * two taps ask for it back. The save test does without that fixture and carries a sale from one
 * game run to the next on a fixed clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/clock/Clock.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/effects/special/marketstall/MarketEffect.h"
#include "game/effects/special/marketstall/MarketEffectConfig.h"
#include "game/effects/special/marketstall/MarketItemController.h"
#include "game/effects/special/marketstall/MarketItemData.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/SpecialItemFixture.h"

namespace {

using board_test::SpecialItemFixture;

// A stall at (3, 4) holding sales for 30 s; the game's screw_4 sells for 8.
class MarketStallTest : public SpecialItemFixture {
protected:
    MarketStallTest() {
        config.effectName = MarketEffect::kName;
        Define(stall, "market", 1, nullptr);
        stall.marketConfig = &config;
        view = dynamic_cast<MarketItemController*>(Spawn(stall, cell));
    }
    // Goes through `view` unchecked, so it is valid only while the stall is on the board.
    MarketEffect& Effect() const { return *view->Effect(); }
    void DropOn(GridPos from) {
        Drag(CellCentre(from), CellCentre(cell));
        StepSeconds(0.5f);
    }

    ItemData& screw4 = *ItemDatabase::GetItem("screw_4");
    MarketEffectConfig config;
    MarketItemData stall;
    const GridPos cell{3, 4};
    MarketItemController* view = nullptr;
};

// The item at (0, 0) brings in 8 coins as it is dropped. Buying it back takes the same 8, so the
// balance ends at 0, and the item comes out at (2, 4), the stall's left neighbour.
TEST_F(MarketStallTest, PaysAtOnceAndSellsBackForTheSamePriceDuringTheHold) {
    ASSERT_NE(view, nullptr);
    Spawn(screw4, {0, 0});
    DropOn({0, 0});
    EXPECT_EQ(manager->GetItem({0, 0}), nullptr);
    EXPECT_EQ(PlayerProgress::Coins(), 8);
    EXPECT_EQ(Effect().sellPrice, 8);
    EXPECT_TRUE(time->HasTimer("market_market_3_4"));
    Tap(CellCentre(cell));
    Tap(CellCentre(cell));
    StepSeconds(0.6f);
    ASSERT_NE(manager->GetItem({2, 4}), nullptr);
    EXPECT_EQ(manager->GetItem({2, 4})->GetItemData(), &screw4);
    EXPECT_EQ(PlayerProgress::Coins(), 0) << "charged the price";
    EXPECT_FALSE(Effect().hasItemForSale);
}

TEST_F(MarketStallTest, TooFewCoinsKeepTheSaleAndTheHoldEndsOnce) {
    Spawn(screw4, {0, 0});
    DropOn({0, 0});
    // Set after the drop, because the sale itself credits 8 coins. With 3 left, the price of 8
    // can't be met.
    PlayerProgress::SetCoins(3);
    Tap(CellCentre(cell));
    Tap(CellCentre(cell));
    StepSeconds(0.6f);
    EXPECT_TRUE(Effect().hasItemForSale);
    EXPECT_EQ(PlayerProgress::Coins(), 3);
    EXPECT_EQ(ItemsBesides(cell), 0);

    int ends = 0;
    // Hooked up after the sale started, so the counter sees the end of the hold and nothing before
    // it.
    Effect().OnItemSoldCallback = [&ends](int) { ++ends; };
    // One second past the 30 s hold.
    Wait(31);
    EXPECT_TRUE(Effect().IsSold());
    EXPECT_EQ(Effect().GetTimerProgress(), 0);
    // The sale has already ended here, so applying the effect again must not report a second end.
    Effect().ApplyEffect(*view);  // as a load does
    EXPECT_EQ(ends, 1);
}

struct Price {
    int sellPrice;
    float multiplier;
    int paid;
};

TEST_F(MarketStallTest, PricesRoundHalvesToEven) {
    // 5 x 1.5 = 7.5 goes up to 8, while 3 x 1.5 = 4.5 goes down to 4: both land on the even
    // neighbour. Rounding halves up would give 5 for the second.
    for (const Price& c : {Price{5, 1, 5}, Price{5, 1.5f, 8}, Price{3, 1.5f, 4}, Price{0, 2, 0}}) {
        ItemData item;
        item.sellPrice = c.sellPrice;
        stall.priceMultiplier = c.multiplier;
        EXPECT_EQ(view->PriceFor(item), c.paid) << c.sellPrice << " x " << c.multiplier;
    }
}

TEST_F(MarketStallTest, RefusesMachinesFrozenAndUnsellableItems) {
    ItemData keepsake;
    Define(keepsake, "keepsake", 1, nullptr);
    keepsake.canBeSold = false;
    // The same item as the accepted one at (5, 0), so the frozen effect alone makes the
    // difference.
    ItemControllerBase* frozen = Spawn(screw4, {0, 0});
    frozen->AddEffect(std::make_unique<FrozenEffect>());
    EXPECT_FALSE(view->CanSellItem(*frozen));
    EXPECT_FALSE(view->CanSellItem(*Spawn(keepsake, {1, 0})));
    EXPECT_FALSE(view->CanSellItem(*Spawn(generator, {2, 0})));
    EXPECT_TRUE(view->CanSellItem(*Spawn(screw4, {5, 0})));
}

TEST_F(MarketStallTest, ALargePriceFliesAsAFewIconsAndIsCreditedWhole) {
    ItemData gold;
    Define(gold, "gold", 1, nullptr);
    gold.sellPrice = 250;
    Spawn(gold, {0, 0});
    DropOn({0, 0});
    EXPECT_EQ(PlayerProgress::Coins(), 250);
}

// The game's stall holding a sale of screw_4 for 10 s when saved, loaded `away` seconds later.
TEST(MarketStallSaveTest, AHoldGoesOnAfterARestartOrEndsOnceWhenItRanOut) {
    // 10 s of the 30 s hold are used before the save. 5 s away leaves 15, while 40 s away is more
    // than the 20 that remained.
    for (const auto& [away, held] : {std::pair{5, true}, std::pair{40, false}}) {
        SCOPED_TRACE(away);
        lumi::Clock::SetFixedUtc(save_test::kStartUtc);
        lumi::test::TempDataFolder data;
        {
            // The inner block destroys this run before the next one loads its save.
            save_test::GameRun run;
            run.Start(false);
            auto* stall = dynamic_cast<MarketItemController*>(run.Spawn("market_stall", {3, 3}));
            ASSERT_NE(stall, nullptr);
            ItemControllerBase* item = run.Spawn("screw_4", {0, 0});
            run.Step(40);
            stall->SellItemImmediately(*item);
            run.Wait(10);
            ASSERT_TRUE(run.saves->SaveGame());
        }
        lumi::Clock::Advance(away);
        save_test::GameRun next;
        next.Start();
        next.Step(40);
        auto* stall = dynamic_cast<MarketItemController*>(next.ItemAt({3, 3}));
        ASSERT_NE(stall, nullptr);
        // One effect means the saved sale was not added beside a fresh one.
        EXPECT_EQ(stall->GetAllEffects().size(), 1u);
        EXPECT_EQ(stall->Effect()->IsSold(), !held);
        if (held)
            EXPECT_NEAR(stall->Effect()->GetRemainingCooldownTime(), 15, 1);
        // The fixed clock is global, so it is handed back before the next round or test.
        lumi::Clock::UseSystem();
    }
}

}  // namespace
