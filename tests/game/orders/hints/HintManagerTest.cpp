/*
 * Checks when the hint manager pulses a pair of equal items, which pair it picks and how the pulse
 * ends. The fixture starts a level with one order and adds the hint manager; tests then put items
 * on the board and either let idle time pass or ask for the hint directly. Activity reaches the
 * manager as game signals, which tests send themselves or cause by spawning. The pulse is observed
 * through the scale of the item views, so those scales are the state that the manager and the
 * tests share.
 */
#include "game/orders/hints/HintManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/signal/Signal.h"
#include "engine/ui/RectTransform.h"
#include "game/board/GameSignals.h"
#include "game/effects/dust/DustEffect.h"
#include "tests/game/orders/OrderSideFixture.h"

namespace {

using board_test::ProbeEffect;
using lumi::Signals;
using lumi::Vec2;
using order_test::OrderJson;

class HintManagerTest : public order_test::OrderSideFixture {
protected:
    // The order asks for b_1, which matters to the choice of pairs. The closing step lets the hint
    // manager start before the test body, so its checks are already running when the first item is
    // spawned.
    HintManagerTest() {
        StartAt(1, {OrderJson("o1", "baker", 1, "b_1", 1)});
        hints = canvas->CreateChild("Hints")->AddComponent<HintManager>();
        Step();
    }

    bool Hinting(GridPos cell) const { return hints->IsHinting(cell); }
    // Looks up whatever stands in the cell at the time of the call, so the cell must be occupied
    // and a moved item is no longer found here.
    Vec2 ScaleAt(GridPos cell) const { return manager->GetItemAtPosition(cell)->Rect().LocalScale(); }

    HintManager* hints = nullptr;
};

struct TimingCase {
    const char* name;
    float activityAt;  // seconds after the start; negative: none
    // On this clock the checks fall at 0.8, 2.8, 4.8 s and so on. Without activity the one at 0.8
    // adds nothing and the five up to 10.8 add 2 s each. Activity at 5 s spoils the check at 6.8,
    // and five more lead to 16.8; activity at 9 s spoils 10.8 and leads to 20.8.
    float hintAt;      // the check that first pulses
};

class HintTimingTest : public HintManagerTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(HintTimingTest, APairPulsesAfterTenIdleSecondsCountedByTheChecks) {
    Spawn(a1, {0, 0});
    Spawn(a1, {2, 3});
    // Taken after the spawns, since they let game time pass themselves.
    const double start = lumi::Time::GameTime();
    auto elapsed = [&] { return static_cast<float>(lumi::Time::GameTime() - start); };
    bool acted = false;
    // The limit of 30 s makes a hint that fails to come a failed expectation instead of an endless
    // loop.
    while (!Hinting({0, 0}) && elapsed() < 30) {
        // The flag sends the activity once; without it each later frame would send it again and
        // the idle time could not build up.
        if (!acted && GetParam().activityAt >= 0 && elapsed() >= GetParam().activityAt) {
            Signals::Get<GameSignals::InventoryChangedSignal>().Dispatch();
            acted = true;
        }
        Step();
    }
    EXPECT_NEAR(elapsed(), GetParam().hintAt, 0.05f);
    EXPECT_TRUE(Hinting({2, 3}));
}

// The checks run every 2 s from the hint manager's start, 1.2 s before the clock here starts
// (the two spawns take that long, and are activity themselves); a check after activity adds no
// idle time, so five more checks are needed.
INSTANTIATE_TEST_SUITE_P(Activity, HintTimingTest,
                         ::testing::Values(TimingCase{"None", -1, 10.8f}, TimingCase{"AtFive", 5, 16.8f},
                                           TimingCase{"JustBeforeTheHint", 9, 20.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintManagerTest, BothPulseToTheirScaleTimesOnePointTwoAndBackTwiceThenComeAgain) {
    Spawn(a1, {0, 0});
    Spawn(a1, {1, 0});
    // Asks for the hint directly, so the test need not wait through ten idle seconds.
    hints->ShowHintsNow();
    float largest = 0;
    int peaks = 0;
    bool rising = true;
    float previous = 1;
    // At 60 frames a second, 40 frames are about 0.67 s, just over the pulse's 0.6 s, so both
    // peaks and the return to rest fall inside the loop.
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        const float scale = ScaleAt({1, 0}).x;
        largest = std::max(largest, scale);
        if (rising && scale < previous)
            ++peaks;
        // An unchanged scale counts as rising, so the flat stretch after the pulse adds no peak. A
        // peak is counted on the first frame that falls after a rise.
        rising = scale >= previous;
        previous = scale;
    }
    // The tolerance is there because a frame need not land exactly on the top of the pulse.
    EXPECT_NEAR(largest, 1.2f, 0.02f);
    EXPECT_EQ(peaks, 2);
    EXPECT_FALSE(Hinting({0, 0})) << "a pulse lasts 0.6 s";
    EXPECT_EQ(ScaleAt({0, 0}), (Vec2{1, 1}));
    EXPECT_EQ(hints->IdleTime(), 0) << "its end counts as activity";
    int frames = 0;
    // Stops after 15 s at the latest, so a hint that stays away fails the upper bound below.
    for (; !Hinting({0, 0}) && frames < 15 * 60; ++frames)
        Step();
    EXPECT_GE(frames, 10 * 60) << "still idle: the hint comes back after ten idle seconds";
    // The end of the pulse is activity, so the next check, up to 2 s away, adds nothing; five
    // further checks make the ten seconds. That gives 10 to 12 s, plus one frame of rounding.
    EXPECT_LE(frames, 12 * 60 + 1);
}

// One board with the cells expected to pulse; an empty list of hinted cells means no hint at all.
struct PairCase {
    const char* name;
    // Cells a_1 and b_1 stand in (b_1 is what the order asks for when `ordered`), and the cell
    // whose item gets a bubble-like effect or dust.
    std::vector<GridPos> a, b;
    bool ordered;
    // {-1, -1} lies off the board, finds no item and so stands for no effect.
    GridPos effectAt;
    bool dustOnly;
    // Must be written column by column, because the test collects the pulsing cells in that order
    // and compares the lists as they are.
    std::vector<GridPos> hinted;
};

class PairChoiceTest : public HintManagerTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairChoiceTest, TheFirstFreePairOfTheFirstIdIsHinted) {
    const PairCase& c = GetParam();
    for (GridPos cell : c.a)
        Spawn(a1, cell);
    for (GridPos cell : c.b)
        Spawn(b1, cell);
    // The fixture's order still asks for b_1; empty requirements make b_1 an id like the others.
    if (!c.ordered)
        counts->UpdateOrderRequirements({});
    if (ItemControllerBase* item = manager->GetItemAtPosition(c.effectAt)) {
        if (c.dustOnly)
            item->AddEffect(std::make_unique<DustEffect>());
        else
            item->AddEffect(std::make_unique<ProbeEffect>());
    }
    hints->ShowHintsNow();
    std::vector<GridPos> hinted;
    // Walks the whole board, so a third item pulsing by mistake would be caught as well.
    for (int x = 0; x < view->Width(); ++x)
        for (int y = 0; y < view->Height(); ++y)
            if (Hinting({x, y}))
                hinted.push_back({x, y});
    EXPECT_EQ(hinted, c.hinted);
}

// The two middle cases use the same cells: b_1 is met first at (0, 0), but is passed over for a_1
// while an order wants it. In the effect case two free copies remain at (1, 0) and (2, 0), yet one
// affected copy rules out the id.
INSTANTIATE_TEST_SUITE_P(
    Boards, PairChoiceTest,
    ::testing::Values(
        // Board order is column by column, top to bottom: (1, 5) before (2, 0).
        PairCase{"FirstTwoCopiesInBoardOrder", {{2, 0}, {1, 5}, {0, 8}}, {}, false, {-1, -1}, false,
                 {{0, 8}, {1, 5}}},
        PairCase{"AnOrderedIdIsPassedOver", {{3, 3}, {4, 4}}, {{0, 0}, {1, 1}}, true, {-1, -1}, false,
                 {{3, 3}, {4, 4}}},
        PairCase{"TheFirstIdMetComesFirst", {{3, 3}, {4, 4}}, {{0, 0}, {1, 1}}, false, {-1, -1}, false,
                 {{0, 0}, {1, 1}}},
        PairCase{"AnEffectRulesOutTheIdEvenWithAThirdCopy", {{0, 0}, {1, 0}, {2, 0}}, {}, false, {0, 0}, false, {}},
        PairCase{"DustAloneIsHinted", {{0, 0}, {1, 0}}, {}, false, {0, 0}, true, {{0, 0}, {1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two equal items are not enough for a hint; they must also have something to merge into.
TEST_F(HintManagerTest, TheEndOfAChainIsNeverHinted) {
    Spawn(a3, {0, 0});
    Spawn(a3, {1, 0});
    hints->ShowHintsNow();
    EXPECT_FALSE(Hinting({0, 0}));
}

TEST_F(HintManagerTest, ActivityPutsBackOnlyThePulsedViewsAtTheirOwnScale) {
    ItemControllerBase* first = Spawn(a1, {0, 0});
    Spawn(a1, {1, 0});
    // A scale other than 1 shows whether the pulse returns a view to its own scale or simply to 1.
    first->Rect().SetLocalScale({0.9f, 0.9f});
    hints->ShowHintsNow();
    Step(5);
    // Makes sure the pulse has really changed the scale; otherwise the checks for putting it back
    // would hold without any work done.
    ASSERT_GT(first->Rect().LocalScale().x, 0.9f);

    // The second view leaves its cell and another item stands there, smaller, when the merge lands.
    ItemControllerBase* moved = manager->GetItemAtPosition({1, 0});
    // The pointer was fetched before the move because the cell will belong to another item
    // afterwards. Resetting by cell instead of by view would miss this item and overwrite the
    // stranger's 0.5.
    ASSERT_TRUE(manager->TryMoveItem({1, 0}, {5, 5}));
    ItemControllerBase* stranger = Spawn(b1, {1, 0});
    stranger->Rect().SetLocalScale({0.5f, 0.5f});
    Signals::Get<GameSignals::ItemMergedSignal>().Dispatch("a_1", "a_1", "a_2");

    EXPECT_FALSE(Hinting({0, 0}));
    EXPECT_EQ(first->Rect().LocalScale(), (Vec2{0.9f, 0.9f}));
    EXPECT_EQ(moved->Rect().LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(stranger->Rect().LocalScale(), (Vec2{0.5f, 0.5f}));
    // One second is longer than a whole pulse, so an animation that had merely been held up would
    // show in the scale.
    Step(60);
    EXPECT_EQ(first->Rect().LocalScale(), (Vec2{0.9f, 0.9f})) << "the pulse is gone, not only paused";
}

}  // namespace
