/*
 * Exercises the home, which rewards some items, answers others with a freeze and also freezes
 * items when it is left without a gift for too long. HomeTest works on a fixture board with a
 * small config, partly through real drags and partly by calling the effect directly. Both the live
 * timer and the time spent away lead to the same outcome, so most tests count frozen items and
 * then read how long the next interval has to run. HomeSaveTest repeats the time away through a
 * real save and load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemDatabase.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/effects/special/home/HomeEffect.h"
#include "game/effects/special/home/HomeEffectConfig.h"
#include "game/effects/special/home/HomeItemController.h"
#include "game/effects/special/home/HomeItemData.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/SavedRunsTest.h"
#include "tests/game/support/SpecialItemFixture.h"

namespace {

using board_test::SpecialItemFixture;

// A home at (3, 4) neglected every 120 s that gives plant_1 for screw_1 and punishes screw_2.
class HomeTest : public SpecialItemFixture {
protected:
    HomeTest() {
        config.effectName = HomeEffect::kName;
        config.rewardItems = {{&screw1, &plant1}};
        config.punishmentItem = {&screw2};
        Define(home, "home", 1, nullptr);
        home.homeConfig = &config;
        view = dynamic_cast<HomeItemController*>(Spawn(home, cell));
    }
    HomeEffect& Effect() const { return *view->Effect(); }
    void DropOn(GridPos from) {
        Drag(CellCentre(from), CellCentre(cell));
        StepSeconds(0.5f);
    }
    // Counts over the whole board, because which item gets frozen is the effect's choice and not
    // fixed by the tests.
    int Frozen() const {
        int frozen = 0;
        for (ItemControllerBase* item : manager->GetAllItems())
            frozen += item->HasEffect<FrozenEffect>() ? 1 : 0;
        return frozen;
    }

    ItemData& screw1 = *ItemDatabase::GetItem("screw_1");
    ItemData& screw2 = *ItemDatabase::GetItem("screw_2");
    ItemData& screw3 = *ItemDatabase::GetItem("screw_3");
    ItemData& plant1 = *ItemDatabase::GetItem("plant_1");
    HomeEffectConfig config;
    HomeItemData home;
    const GridPos cell{3, 4};
    HomeItemController* view = nullptr;
};

TEST_F(HomeTest, ADedicationIsRewardedOnTheNearestCellAndRestartsTheClockWithoutAFreeze) {
    ASSERT_NE(view, nullptr);
    Spawn(a3, {6, 8});
    // Half of the 120 s interval passes first, so a clock that failed to restart would read about
    // 60 below.
    Wait(60);
    Spawn(screw1, {0, 0});
    DropOn({0, 0});
    EXPECT_EQ(manager->GetItem({0, 0}), nullptr);
    ASSERT_NE(manager->GetItem({2, 4}), nullptr);
    EXPECT_EQ(manager->GetItem({2, 4})->GetItemData(), &plant1);
    EXPECT_NEAR(Effect().GetTimeUntilNeglect(), 120, 1) << "the clock starts again";
    EXPECT_EQ(Frozen(), 0);
    // That makes 160 s since the spawn but only 100 s since the gift: the old deadline at 120 s
    // has passed without a freeze. The next 25 s reach 125 s and cross the new one.
    Wait(100);
    EXPECT_EQ(Frozen(), 0);
    Wait(25);
    EXPECT_EQ(Frozen(), 1) << "a full interval without a dedication freezes an item";
    EXPECT_FALSE(view->HasEffect<FrozenEffect>());
}

TEST_F(HomeTest, APunishmentFreezesAnItemAndAnythingElseIsRefusedWithATooltip) {
    Spawn(a3, {6, 8});
    Spawn(generator, {6, 7});
    ItemData* reward = nullptr;
    bool punishment = false;
    // Asks the effect directly, with no item dropped, so the freeze is seen apart from the drag.
    // The two arguments are filled in by the call.
    ASSERT_TRUE(Effect().TryDedicateItem("screw_2", reward, punishment));
    EXPECT_TRUE(punishment);
    StepSeconds(0.6f);
    EXPECT_TRUE(manager->GetItem({6, 8})->HasEffect<FrozenEffect>());
    EXPECT_FALSE(manager->GetItem({6, 7})->HasEffect<FrozenEffect>()) << "generators never freeze";
    Spawn(screw2, {0, 0});
    DropOn({0, 0});
    EXPECT_EQ(manager->GetItem({0, 0}), nullptr) << "a punishment item is taken";

    Spawn(screw3, {1, 0});
    DropOn({1, 0});
    EXPECT_NE(manager->GetItem({1, 0}), nullptr);
    // Exactly one tooltip: the accepted punishment item before it must not have raised one.
    ASSERT_EQ(tooltips.size(), 1u);
    EXPECT_EQ(tooltips[0], HomeItemController::kRejectedText);
}

TEST_F(HomeTest, WithNoFreeCellForTheRewardTheDedicatedItemIsKept) {
    // Spawned before the board is filled, while its cell is still free. That cell does not count
    // as room for the reward, although the dedicated item would vacate it.
    Spawn(screw1, {0, 0});
    FillBoardExcept({});
    StepSeconds(0.6f);
    DropOn({0, 0});
    ASSERT_NE(manager->GetItem({0, 0}), nullptr);
    EXPECT_EQ(manager->GetItem({0, 0})->GetItemData(), &screw1);
}

TEST_F(HomeTest, TimeAwayFreezesAnItemForEachIntervalMissedAtMostTen) {
    FillBoardExcept({});
    StepSeconds(0.6f);
    // 300 s hold two whole intervals of 120 s. Three hours hold 90, which the limit cuts to ten,
    // and as the same board is used again the total becomes 2 + 10 = 12.
    for (const auto& [away, frozen] : {std::pair{300, 2}, std::pair{3 * 3600, 12}}) {
        SCOPED_TRACE(away);
        Effect().SetHomeState(lumi::Clock::UtcUnixSeconds() - away);
        Effect().HandleOfflineTime(away);
        StepSeconds(0.6f);
        EXPECT_EQ(Frozen(), frozen);
        // The leftover 60 s of the 300 are dropped, not counted towards the next interval.
        EXPECT_NEAR(Effect().GetTimeUntilNeglect(), 120, 1) << "the next freeze a full interval on";
    }
}

TEST_F(HomeTest, NoTimerOutlivesTheHome) {
    // Kept as a copy, because the effect it is read from goes away with the home.
    const std::string timer = Effect().GetNeglectTimerId();
    EXPECT_EQ(timer, "home_neglect_home_3_4");
    ASSERT_TRUE(time->HasTimer(timer));
    manager->RemoveItemImmediate(cell);
    Step();
    EXPECT_FALSE(time->HasTimer(timer));
}

// The game's home (600 s a freeze) last given something 1250 s before the save, loaded again
// 100 s later: two whole intervals missed, two items freeze, and the clock starts afresh. The
// home stands in the first cell the board loads, so the items it may freeze come back after it.
using HomeSaveTest = save_test::SavedRunsTest<>;

TEST_F(HomeSaveTest, IntervalsMissedBeforeTheLoadFreezeItemsOnceTheBoardIsBack) {
    const std::vector<GridPos> screws = {{2, 5}, {3, 5}, {4, 5}, {5, 5}};
    {
        save_test::GameRun run;
        run.Start(false);
        auto* home = dynamic_cast<HomeItemController*>(run.Spawn("grandma_home", {0, 0}));
        ASSERT_NE(home, nullptr);
        for (const GridPos cell : screws)
            run.Spawn("screw_2", cell);
        run.Step(40);
        // 1150 s before the start plus the 100 s away make 1250 s, which is two intervals of 600 s
        // with 50 s over. Four screws stand ready, so a third freeze would be noticed.
        home->Effect()->SetHomeState(save_test::kStartUtc - 1150);
        ASSERT_TRUE(run.saves->SaveGame());
    }
    lumi::Clock::Advance(100);
    save_test::GameRun next;
    next.Start();
    next.Step(60);
    auto* home = dynamic_cast<HomeItemController*>(next.ItemAt({0, 0}));
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetAllEffects().size(), 1u);
    int frozen = 0;
    for (const GridPos cell : screws)
        frozen += next.ItemAt(cell)->HasEffect<FrozenEffect>() ? 1 : 0;
    EXPECT_EQ(frozen, 2);
    // The 50 s left over do not shorten the new interval either.
    EXPECT_NEAR(home->Effect()->GetTimeUntilNeglect(), 600, 1);
}

}  // namespace
