/*
 * Follows a bubble on a board item through its whole life: applied, timed out, popped for gems,
 * saved and loaded, or carried through the inventory. The remaining time is worked out from a
 * start timestamp, so it goes on shrinking while no game runs or the item is off the board. A
 * timer named after the item and its cell belongs to each bubble and has to vanish with it. The
 * tests move a controlled clock and then run frames, since removal and the pop take effect during
 * steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "game/board/assets/DataAssets.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/effects/EffectDatabase.h"
#include "game/effects/bubble/BubbleEffect.h"
#include "game/effects/bubble/BubbleEffectConfig.h"
#include "game/storage/inventory/InventorySystem.h"
#include "game/storage/save/EffectStateRecords.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/SpecialItemFixture.h"

namespace {

using board_test::SpecialItemFixture;

// An a2 bubbled at (3, 5) with the default 300 s, popping for 10 gems.
class BubbleTest : public SpecialItemFixture {
protected:
    BubbleTest() {
        config.effectName = BubbleEffect::kName;
        bubbled = Spawn(a2, cell);
        manager->ApplyBubbleEffectToItem(bubbled, config);
    }
    // Looks the effect up afresh on each call, because a pop or a timeout can destroy it. Null
    // means that either the item or its bubble is gone.
    BubbleEffect* Bubble() const {
        ItemControllerBase* item = manager->GetItem(cell);
        return item ? item->GetEffect<BubbleEffect>() : nullptr;
    }

    BubbleEffectConfig config;
    const GridPos cell{3, 5};
    ItemControllerBase* bubbled = nullptr;
};

TEST_F(BubbleTest, ABubbledItemStaysPutMergesWithNothingAndLeavesWhenItsTimeIsUp) {
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_TRUE(Bubble()->isBubbled);
    EXPECT_EQ(Bubble()->bubbleStartTimestamp, kStartUtc);
    // The timer name joins the item id a_2 and the starting cell 3, 5.
    EXPECT_EQ(Bubble()->GetTimerId(), "bubble_a_2_3_5");
    EXPECT_TRUE(time->HasTimer("bubble_a_2_3_5"));
    EXPECT_NE(bubbled->GetObject().Find("BubbleOverlay"), nullptr);

    Spawn(a1, {0, 0});
    Spawn(b1, {1, 0});
    Drag(CellCentre(cell), CellCentre({5, 5}));
    EXPECT_EQ(manager->GetItem(cell), bubbled) << "a bubble cannot be dragged";
    EXPECT_FALSE(manager->TryMergeItems({0, 0}, cell)) << "nor merged into";

    // 290 of the 300 seconds, and the frames the drag took, leave a little under 10. The next wait
    // of 10 passes the end, and the item goes along with its bubble.
    Wait(290);
    EXPECT_EQ(manager->GetItem(cell), bubbled);
    EXPECT_LT(Bubble()->GetRemainingBubbleTime(), 10);
    Wait(10);
    EXPECT_EQ(manager->GetItem(cell), nullptr);
}

// A pop paid with the gems the player has.
struct GemPop {
    const char* name;
    int gems;
    int asks;  // pops asked for before the first has played
    bool pops;
    int gemsLeft;
};
// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const GemPop& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring a second one.
class BubbleGemPopTest : public BubbleTest, public ::testing::WithParamInterface<GemPop> {};

TEST_P(BubbleGemPopTest, SpendsTheGemsOnceOrRefusesAndKeepsTheBubble) {
    PlayerProgress::SetGems(GetParam().gems);
    bool popped = false;
    // The call stands left of the || so that a second ask is really made after the first has
    // succeeded. The other way round, short-circuiting would skip it and the double payment would
    // go untested.
    for (int i = 0; i < GetParam().asks; ++i)
        popped = Bubble()->PopBubbleWithGems(*bubbled) || popped;
    EXPECT_EQ(popped, GetParam().pops);
    EXPECT_EQ(PlayerProgress::Gems(), GetParam().gemsLeft);
    // The bubble is still on the item until these frames have run, which is why it can be asked
    // twice above.
    Step(30);  // the pop plays
    // A refused pop must change nothing: the gems, the bubble and its timer all stay.
    if (!GetParam().pops) {
        ASSERT_NE(Bubble(), nullptr);
        EXPECT_TRUE(Bubble()->isBubbled);
        EXPECT_TRUE(time->HasTimer(Bubble()->GetTimerId()));
        return;
    }
    EXPECT_EQ(Bubble(), nullptr);
    EXPECT_FALSE(time->HasTimer("bubble_a_2_3_5"));
    EXPECT_EQ(bubbled->GetObject().Find("BubbleOverlay"), nullptr);
    Drag(CellCentre(cell), CellCentre({5, 5}));
    StepSeconds(0.5f);
    EXPECT_EQ(manager->GetItem({5, 5}), bubbled) << "a freed item can be dragged";
}

// A pop costs 10: 25 leaves 15, exactly 10 leaves 0, and 9 is refused and kept. Two asks with 25
// also leave 15 and not 5, as the second must not charge again.
INSTANTIATE_TEST_SUITE_P(Gems, BubbleGemPopTest,
                         ::testing::Values(GemPop{"Enough", 25, 1, true, 15},
                                           GemPop{"Exactly", 10, 1, true, 0},
                                           GemPop{"TooFew", 9, 1, false, 9},
                                           GemPop{"AskedTwiceDuringThePop", 25, 2, true, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the item is taken away from outside, so neither a pop nor a timeout clears the timer; the
// removal itself has to.
TEST_F(BubbleTest, NoTimerOutlivesTheItem) {
    manager->RemoveItemImmediate(cell);
    Step();
    EXPECT_FALSE(time->HasTimer("bubble_a_2_3_5"));
}

// The fallback price of 15 differs from the 10 of a default config, so the test can tell which one
// was handed out.
TEST_F(BubbleTest, WithoutABubbleConfigInTheDatabaseTheBoardsOwnCostsFifteenGems) {
    EffectDatabase empty;
    manager->effectDatabase = &empty;
    lumi::LogCapture log;
    const BubbleEffectConfig& fallback = manager->GetBubbleEffectConfig();
    EXPECT_EQ(fallback.gemCostToPop, 15);
    EXPECT_EQ(fallback.bubbleDuration, 300);
    EXPECT_TRUE(log.Contains(lumi::LogLevel::Warning, "BubbleEffectConfig not found in EffectDatabase"));
}

// A bubble that began at T, saved at T + 100 with the game running all along, and loaded again
// `away` seconds after the save.
struct BubbleAway {
    const char* name;
    int away;
    std::optional<float> remaining;  // none: the item is gone
};
void PrintTo(const BubbleAway& c, std::ostream* os) {
    *os << c.name;
}

class BubbleSaveTest : public ::testing::TestWithParam<BubbleAway> {
protected:
    // The clock is shared by the whole process, so it is fixed here and given back to the system
    // in the destructor.
    BubbleSaveTest() { lumi::Clock::SetFixedUtc(save_test::kStartUtc); }
    ~BubbleSaveTest() override { lumi::Clock::UseSystem(); }
    lumi::test::TempDataFolder data;
};

// The first run lives in its own block and is destroyed before the clock jumps. The second run can
// then know the bubble only from the save.
TEST_P(BubbleSaveTest, TheStartTimeDecidesAfterTimeAway) {
    {
        save_test::GameRun run;
        run.Start(false);
        ItemControllerBase* item = run.Spawn("screw_4", {2, 2});
        run.manager->ApplyBubbleEffectToItem(item, run.manager->GetBubbleEffectConfig());
        run.Wait(100);
        EXPECT_NEAR(item->GetEffect<BubbleEffect>()->CaptureState().remainingTime, 200, 1);
        ASSERT_TRUE(run.saves->SaveGame());
    }
    lumi::Clock::Advance(GetParam().away);

    save_test::GameRun next;
    next.Start();
    // A bubble found to be over is not gone at once; these steps give it time to leave the board.
    next.Step(40);
    ItemControllerBase* item = next.ItemAt({2, 2});
    if (!GetParam().remaining) {
        EXPECT_EQ(item, nullptr);
        return;
    }
    ASSERT_NE(item, nullptr);
    BubbleEffect* bubble = item->GetEffect<BubbleEffect>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_NEAR(bubble->GetRemainingBubbleTime(), *GetParam().remaining, 1);
    EXPECT_EQ(bubble->GetTimerId(), "bubble_screw_4_2_2") << "the name keeps the cell it began in";
    EXPECT_NE(item->GetObject().Find("BubbleOverlay"), nullptr);
}

// With 100 seconds played before the save, 150 away leave 300 - 100 - 150 = 50. 200 away leave
// exactly 0, which already counts as over, and 5000 lie far beyond the end.
INSTANTIATE_TEST_SUITE_P(Away, BubbleSaveTest,
                         ::testing::Values(BubbleAway{"Briefly", 150, 50.f},
                                           BubbleAway{"ToTheSecond", 200, {}}, BubbleAway{"Long", 5000, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// From the inventory a bubble comes back with the time it has left; one that ran out in there
// times out as it lands.
TEST(BubbleInventoryTest, ABubbleThatRanOutInTheInventoryTimesOutOnLanding) {
    lumi::Clock::SetFixedUtc(save_test::kStartUtc);
    lumi::test::TempDataFolder data;
    save_test::GameRun run;
    run.Start(false);
    ItemControllerBase* fresh = run.Spawn("screw_4", {0, 0});
    ItemControllerBase* old = run.Spawn("screw_5", {1, 0});
    for (ItemControllerBase* item : {fresh, old})
        run.manager->ApplyBubbleEffectToItem(item, run.manager->GetBubbleEffectConfig());
    // Moving the start back by 400 seconds puts it past the 300 the bubble lasts. No frame runs
    // before the item is stored, so it cannot time out on the board first.
    old->GetEffect<BubbleEffect>()->bubbleStartTimestamp -= 400;
    for (ItemControllerBase* item : {fresh, old})
        ASSERT_TRUE(InventorySystem::AddItemFromController(item));
    run.manager->RemoveItemImmediate({0, 0});
    run.manager->RemoveItemImmediate({1, 0});
    // These 60 seconds count although the item is in the inventory: 300 - 60 = 240 are left when
    // it returns.
    run.Wait(60);

    ItemControllerBase* back = run.manager->MoveItemFromInventoryToBoard(0, {4, 4});
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(back->GetEffect<BubbleEffect>()->GetRemainingBubbleTime(), 240, 1);
    // Index 0 again: taking the first item out moved the older one up to the front.
    ASSERT_NE(run.manager->MoveItemFromInventoryToBoard(0, {5, 5}), nullptr);
    run.Step(40);
    EXPECT_EQ(run.ItemAt({5, 5}), nullptr);
    EXPECT_EQ(run.ItemAt({4, 4}), back);
    lumi::Clock::UseSystem();
}

}  // namespace
