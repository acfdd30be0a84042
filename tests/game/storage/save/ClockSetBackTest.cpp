// Every saved countdown across a restart with the clock moved: set back a day or a week, it never
// lasts longer than its own length (nor is it wiped); moved on, it runs down as usual.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "engine/clock/Clock.h"
#include "game/board/generators/GeneratorItemController.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/bubble/BubbleEffect.h"
#include "game/effects/generator/GeneratorCooldownEffect.h"
#include "game/effects/special/garbagebin/GarbageEffect.h"
#include "game/effects/special/garbagebin/GarbageItemController.h"
#include "game/effects/special/marketstall/MarketEffect.h"
#include "game/effects/special/marketstall/MarketItemController.h"
#include "game/effects/special/transmuter/TransmuterCooldownEffect.h"
#include "game/effects/special/transmuter/TransmuterItemController.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/support/GameRun.h"
#include "tests/support/TempDataFolder.h"

namespace {

using save_test::GameRun;

// A countdown on an item: how it begins, how much is left, how long it lasts.
struct Countdown {
    const char* name;
    const char* itemId;
    // Plain function pointers, filled by lambdas that capture nothing. They take the item as an
    // argument because the restarted game holds a new object for it, so the same entry works
    // before and after the restart.
    void (*begin)(GameRun& run, ItemControllerBase& item);
    float (*left)(ItemControllerBase& item);
    float (*length)(ItemControllerBase& item);
};
struct ClockMove {
    const char* name;
    // Added to the clock between the two games; negative values set it back.
    int seconds;
};
void PrintTo(const Countdown& c, std::ostream* os) {
    *os << c.name;
}
void PrintTo(const ClockMove& c, std::ostream* os) {
    *os << c.name;
}

// These helpers cast by reference, so an item of the wrong class throws std::bad_cast at once
// instead of passing on a null pointer.
GeneratorCooldownEffect& Rest(ItemControllerBase& item) {
    return *dynamic_cast<GeneratorItemController&>(item).CooldownEffect();
}
// The bubble is looked up among the item's effects, as it is laid over an ordinary item and has no
// controller class of its own here.
BubbleEffect& Bubble(ItemControllerBase& item) {
    return *item.GetEffect<BubbleEffect>();
}
GarbageEffect& Bin(ItemControllerBase& item) {
    return *dynamic_cast<GarbageItemController&>(item).Effect();
}
MarketEffect& Stall(ItemControllerBase& item) {
    return *dynamic_cast<MarketItemController&>(item).Effect();
}
TransmuterCooldownEffect& Transmuter(ItemControllerBase& item) {
    return *dynamic_cast<TransmuterItemController&>(item).CooldownEffect();
}

// One row per kind of countdown. Start values come from the item's own duration wherever the call
// takes one, so the tests hold when the configured lengths change.
const Countdown kCountdowns[] = {
    {"GeneratorRest", "toolbox", [](GameRun&, ItemControllerBase& item) { Rest(item).StartCooldown(item); },
     [](ItemControllerBase& item) { return Rest(item).GetRemainingCooldownTime(); },
     [](ItemControllerBase& item) { return Rest(item).CooldownDuration(); }},
    {"Bubble", "screw_4",
     [](GameRun& run, ItemControllerBase& item) {
         run.manager->ApplyBubbleEffectToItem(&item, run.manager->GetBubbleEffectConfig());
     },
     [](ItemControllerBase& item) { return Bubble(item).GetRemainingBubbleTime(); },
     [](ItemControllerBase& item) { return Bubble(item).BubbleDuration(); }},
    {"BinRetention", "garbage_bin",
     [](GameRun&, ItemControllerBase& item) { Bin(item).StoreItem("screw_1", Bin(item).RetentionDuration()); },
     [](ItemControllerBase& item) { return Bin(item).GetRemainingRetentionTime(); },
     [](ItemControllerBase& item) { return Bin(item).RetentionDuration(); }},
    {"StallSale", "market_stall",
     [](GameRun&, ItemControllerBase& item) { Stall(item).PlaceItemForSale("screw_1", 5, Stall(item).SellCooldown()); },
     [](ItemControllerBase& item) { return Stall(item).GetRemainingCooldownTime(); },
     [](ItemControllerBase& item) { return Stall(item).SellCooldown(); }},
    {"Transmutation", "transmuter",
     [](GameRun&, ItemControllerBase& item) { Transmuter(item).StartTransmutation("screw_1", "screw_2"); },
     [](ItemControllerBase& item) { return Transmuter(item).RemainingCooldown(); },
     [](ItemControllerBase& item) { return Transmuter(item).CooldownDuration(); }},
};
// A day is 86400 seconds, so the week is 604800. The small forward step is shorter than the
// countdowns and shows that ordinary time away is still counted.
const ClockMove kMoves[] = {{"BackADay", -86400}, {"BackAWeek", -7 * 86400}, {"OnTenSeconds", 10}};

class ClockSetBackTest : public ::testing::TestWithParam<std::tuple<Countdown, ClockMove>> {
protected:
    // Fixed so that the shift between the games is exactly the one the case asks for, and given
    // back in the destructor because the clock is global.
    ClockSetBackTest() { lumi::Clock::SetFixedUtc(save_test::kStartUtc); }
    ~ClockSetBackTest() override { lumi::Clock::UseSystem(); }

    lumi::test::TempDataFolder data;
};

TEST_P(ClockSetBackTest, ASavedCountdownNeverLastsLongerThanItsLength) {
    const auto& [countdown, move] = GetParam();
    // Declared outside the block because the item it is read from ends with the first game.
    float length = 0;
    {
        GameRun run;
        run.Start(false);
        ItemControllerBase* item = run.Spawn(countdown.itemId, {2, 2});
        ASSERT_TRUE(item);
        countdown.begin(run, *item);
        length = countdown.length(*item);
        // The forward case uses up 5 + 10 = 15 seconds, so a longer countdown is needed for some
        // of it to be left after the restart.
        ASSERT_GT(length, 20);
        // Lets part of the countdown pass, so that a saved remainder differs from a fresh start.
        run.Wait(5);
        ASSERT_TRUE(run.saves->SaveGame());
    }
    // Moved while no game is running, so the next one meets the change when it loads.
    lumi::Clock::Advance(move.seconds);

    GameRun next;
    next.Start();
    // Gives the loaded game a few steps to put the item and its effect back on the board.
    next.Step(8);
    ItemControllerBase* item = next.ItemAt({2, 2});
    ASSERT_TRUE(item) << "the item and its countdown are still there";
    const float left = countdown.left(*item);
    // Taking the saved end minus the present time after a day back would leave length - 5 + 86400
    // seconds; the result must be held to the length. The half second is tolerance.
    EXPECT_LE(left, length + 0.5f);
    // Set back, the countdown may resume at length - 5 or start over at its full length, and both
    // pass. Moved on by 10, about length - 15 must be left.
    if (move.seconds < 0)
        EXPECT_GT(left, length - 10) << "a clock set back ends nothing";
    else
        EXPECT_NEAR(left, length - 5 - move.seconds, 2);
}

// Pairs five countdowns with three moves, fifteen tests, named by joining both parts as in
// GeneratorRestBackADay.
INSTANTIATE_TEST_SUITE_P(Countdowns, ClockSetBackTest,
                         ::testing::Combine(::testing::ValuesIn(kCountdowns), ::testing::ValuesIn(kMoves)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// The energy bar's next point: a cycle at most after the clock is set back.
TEST(EnergyClockTest, TheNextPointIsAtMostOneCycleAwayWhicheverWayTheClockMoved) {
    lumi::test::TempDataFolder data;
    lumi::Clock::SetFixedUtc(save_test::kStartUtc);
    // The passes share one folder and one clock, so the moves add up: the third begins about eight
    // days before the fixed start.
    for (const ClockMove& move : kMoves) {
        SCOPED_TRACE(move.name);
        {
            GameRun run;
            run.Start(false);
            // Spends some energy so that a point is due and a cycle is under way when the game is
            // saved.
            PlayerProgress::SpendEnergy(10);
            run.Wait(5);
            ASSERT_TRUE(run.saves->SaveGame());
        }
        lumi::Clock::Advance(move.seconds);
        GameRun next;
        next.Start();
        next.Step(4);
        // Together the two checks keep the remaining time above zero and within one cycle; an
        // uncorrected day back would add 86400 seconds to it.
        EXPECT_LE(PlayerProgress::GetRemainingTimeForCurrentCycle(), PlayerProgress::ENERGY_REGENERATION_TIME);
        EXPECT_GT(PlayerProgress::GetRemainingTimeForCurrentCycle(), 0);
        ASSERT_TRUE(next.saves->SaveGame());
    }
    // This test has no fixture to restore the global clock, so it does so itself.
    lumi::Clock::UseSystem();
}

}  // namespace
