/*
 * Exercises the bin that holds one thrown item for a limited time, from the drop through the
 * countdown to giving the item back or deleting it. GarbageBinTest plays on a fixture board with
 * its own config, and GarbageBinThrowTest extends it with a table of items to accept or refuse.
 * GarbageBinSaveTest uses whole game runs with the shipped bin, saving in one run and loading in
 * the next. The held item lives in the effect's state and its deadline in a named timer, so the
 * tests look at both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/ui/TextBase.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemDatabase.h"
#include "game/effects/bubble/BubbleEffect.h"
#include "game/effects/dust/DustEffect.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/effects/special/garbagebin/GarbageEffect.h"
#include "game/effects/special/garbagebin/GarbageEffectConfig.h"
#include "game/effects/special/garbagebin/GarbageItemController.h"
#include "game/effects/special/garbagebin/GarbageItemData.h"
#include "game/effects/special/transmuter/TransmuterItemData.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/SavedRunsTest.h"
#include "tests/game/support/SpecialItemFixture.h"

namespace {

using board_test::SpecialItemFixture;

// A bin at (3, 4) holding items for 60 s, warning from 10 s left.
class GarbageBinTest : public SpecialItemFixture {
protected:
    // The data gets its config before the spawn, because no test adds the effect by hand: the
    // spawned bin has to come with it.
    GarbageBinTest() {
        config.effectName = GarbageEffect::kName;
        Define(bin, "garbage_bin", 1, nullptr);
        bin.garbageConfig = &config;
        view = dynamic_cast<GarbageItemController*>(Spawn(bin, cell));
    }
    GarbageEffect& Effect() const { return *view->Effect(); }
    // Drags by screen position as a player would, then waits for the drop and its animation to
    // finish.
    void DropOn(GridPos from) {
        Drag(CellCentre(from), CellCentre(cell));
        StepSeconds(0.5f);
    }
    // The first tap selects the bin and the second asks for the held item, so a single tap gives
    // nothing back.
    void TapTwice() {
        Tap(CellCentre(cell));
        Tap(CellCentre(cell));
        StepSeconds(0.6f);
    }

    ItemData& screw2 = *ItemDatabase::GetItem("screw_2");  // the bin gives back what the database has
    GarbageEffectConfig config;
    GarbageItemData bin;
    const GridPos cell{3, 4};
    GarbageItemController* view = nullptr;
};

TEST_F(GarbageBinTest, HoldsAThrownItemForItsTimeAndGivesItBackOnTheNearestFreeCell) {
    ASSERT_NE(view, nullptr);
    Spawn(screw2, {0, 0});
    DropOn({0, 0});
    EXPECT_EQ(manager->GetItem({0, 0}), nullptr);
    EXPECT_TRUE(Effect().hasStoredItem);
    // The bin's cell, (3, 4), is part of the id, which keeps the timers of two bins apart.
    EXPECT_EQ(Effect().GetTimerId(), "garbage_garbage_3_4");
    EXPECT_TRUE(time->HasTimer("garbage_garbage_3_4"));
    // With (2, 4) occupied, the item should land on (3, 3): rows count downwards, so y = 3 is the
    // cell above y = 4.
    Spawn(a3, {2, 4});  // the left neighbour is taken: above comes next
    Tap(CellCentre(cell));
    StepSeconds(0.6f);
    EXPECT_TRUE(Effect().hasStoredItem) << "the first tap only selects";
    // Read after the selecting tap, so that the difference below is the cost of the second tap
    // alone.
    const int energy = PlayerProgress::Energy();
    Tap(CellCentre(cell));
    StepSeconds(0.6f);
    ASSERT_NE(manager->GetItem({3, 3}), nullptr);
    EXPECT_EQ(manager->GetItem({3, 3})->GetItemData(), &screw2);
    EXPECT_FALSE(Effect().hasStoredItem);
    EXPECT_FALSE(time->HasTimer("garbage_garbage_3_4"));
    EXPECT_EQ(PlayerProgress::Coins(), 0) << "taking back costs nothing";
    EXPECT_EQ(PlayerProgress::Energy(), energy - 1) << "but it is a spawn from the bin, like a generator's";
}

TEST_F(GarbageBinTest, ASecondThrowLosesTheFirstAndTimeDeletesTheHeldItem) {
    Spawn(a1, {0, 0});
    Spawn(a2, {1, 0});
    DropOn({0, 0});
    DropOn({1, 0});
    // The bin has room for one item, so a_2 replaces a_1 instead of being refused or queued behind
    // it.
    EXPECT_EQ(Effect().storedItemId, "a_2");
    // Leaves about 60 - 49 = 11 s, less the moment spent settling after the drop, which is still
    // just above the warning limit of 10 s. The next 1.5 s bring it to roughly 9 s.
    Wait(49);
    EXPECT_GT(Effect().GetRemainingRetentionTime(), 10);
    Wait(1.5f);
    EXPECT_LE(Effect().GetRemainingRetentionTime(), 10);
    EXPECT_EQ(view->statusText->GetColor(), config.warningColor);
    // Takes the wait past 60 s in total, so the item's time is up.
    Wait(10);
    EXPECT_FALSE(Effect().hasStoredItem);
    TapTwice();
    // Counts the whole board apart from the bin, so neither the expired item nor the one it
    // replaced may reappear anywhere.
    EXPECT_EQ(ItemsBesides(cell), 0) << "nothing comes back";
}

// What the bin takes.
enum class Offered { Plain, NotForSale, Generator, Transmuter, AnotherBin, Heart, Frozen, Dusty };
// One row of the table: what is thrown and whether the bin should take it. The name becomes part
// of the test's name, so it has to be unique and made of letters, digits or underscores.
struct Throw {
    const char* name;
    Offered offered;
    bool taken;
};
// GoogleTest finds this through the argument's namespace and prints the row's name on a failure
// instead of its raw bytes.
void PrintTo(const Throw& c, std::ostream* os) {
    *os << c.name;
}

class GarbageBinThrowTest : public GarbageBinTest, public ::testing::WithParamInterface<Throw> {
protected:
    GarbageBinThrowTest() {
        // A plain ItemData like the keepsake below, so its type cannot be what gets it refused.
        Define(heart, "HeartLvl01", 1, nullptr);
        Define(notForSale, "keepsake", 1, nullptr);
        // Being barred from sale must not bar an item from the bin: this one is expected to be
        // taken.
        notForSale.canBeSold = false;
        Define(transmuter, "transmuter", 1, nullptr);
        // This data is built in the test and not loaded from the database, so the load hook is
        // called by hand.
        transmuter.OnLoaded();
        Define(otherBin, "bin_2", 1, nullptr);
    }
    ItemControllerBase* Offer(Offered offered) {
        switch (offered) {
            case Offered::NotForSale:
                return Spawn(notForSale, from);
            case Offered::Generator:
                return Spawn(generator, from);
            case Offered::Transmuter:
                return Spawn(transmuter, from);
            case Offered::AnotherBin:
                return Spawn(otherBin, from);
            case Offered::Heart:
                return Spawn(heart, from);
            case Offered::Frozen:
            case Offered::Dusty: {
                // The same a2 as in the plain case, so the effect alone accounts for a refusal.
                ItemControllerBase* item = Spawn(a2, from);
                if (offered == Offered::Frozen)
                    item->AddEffect(std::make_unique<FrozenEffect>());
                else
                    item->AddEffect(std::make_unique<DustEffect>());
                StepSeconds(0.6f);
                return item;
            }
            case Offered::Plain:
                break;
        }
        return Spawn(a2, from);
    }

    const GridPos from{0, 0};
    ItemData heart, notForSale;
    TransmuterItemData transmuter;
    GarbageItemData otherBin;
};

TEST_P(GarbageBinThrowTest, RefusesMachinesHeldItemsAndHearts) {
    ItemControllerBase* item = Offer(GetParam().offered);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(view->CanAcceptItem(*item), GetParam().taken);
    // Items that cannot be dragged are only asked.
    if (!item->IsDragBlocked()) {
        DropOn(from);
        // The cell is asked and not the item pointer, since an accepted item is gone from the
        // board. A refused one must be back where it came from.
        EXPECT_EQ(manager->GetItem(from) == nullptr, GetParam().taken);
    }
}

INSTANTIATE_TEST_SUITE_P(Throws, GarbageBinThrowTest,
                         ::testing::Values(Throw{"PlainItem", Offered::Plain, true},
                                           Throw{"NotForSale", Offered::NotForSale, true},
                                           Throw{"Generator", Offered::Generator, false},
                                           Throw{"Transmuter", Offered::Transmuter, false},
                                           Throw{"AnotherBin", Offered::AnotherBin, false},
                                           Throw{"Heart", Offered::Heart, false},
                                           Throw{"Frozen", Offered::Frozen, false},
                                           Throw{"Dusty", Offered::Dusty, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GarbageBinTest, NoTimerOutlivesTheBin) {
    Spawn(a1, {0, 0});
    DropOn({0, 0});
    manager->RemoveItemImmediate(cell);
    // One frame lets the removal run its course before the timer is looked for.
    Step();
    EXPECT_FALSE(time->HasTimer("garbage_garbage_3_4"));
}

// The game's bin holding screw_3 for 20 s when the game was saved, loaded `away` seconds later.
struct BinAway {
    const char* name;
    int away;
    bool stillHeld;
};
void PrintTo(const BinAway& c, std::ostream* os) {
    *os << c.name;
}

using GarbageBinSaveTest = save_test::SavedRunsTest<::testing::TestWithParam<BinAway>>;

// The bin has used 20 of its 60 s at the save, so 40 s are left. Ten seconds away leave 30 s and
// the item is still held; 45 s away exceed the 40 and it is gone.
TEST_P(GarbageBinSaveTest, TheHeldItemSurvivesARestartForTheRestOfItsTime) {
    const GridPos cell{3, 3};
    {
        // The inner scope ends the first game before the clock moves and the second one starts, so
        // the only way for the item to get across is the save.
        save_test::GameRun run;
        run.Start(false);
        auto* bin = dynamic_cast<GarbageItemController*>(run.Spawn("garbage_bin", cell));
        ASSERT_NE(bin, nullptr);
        ItemControllerBase* item = run.Spawn("screw_3", {0, 0});
        run.Step(40);
        bin->StoreItem(*item);
        run.Wait(20);
        ASSERT_TRUE(run.saves->SaveGame());
    }
    lumi::Clock::Advance(GetParam().away);

    save_test::GameRun next;
    next.Start();
    next.Step(40);
    auto* bin = dynamic_cast<GarbageItemController*>(next.ItemAt(cell));
    ASSERT_NE(bin, nullptr);
    // The restored state must not sit beside the effect a new bin is spawned with: two would mean
    // two countdowns.
    EXPECT_EQ(bin->GetAllEffects().size(), 1u);
    GarbageEffect& effect = *bin->Effect();
    EXPECT_EQ(effect.hasStoredItem, GetParam().stillHeld);
    if (!GetParam().stillHeld)
        return;
    EXPECT_NEAR(effect.GetRemainingRetentionTime(), 40 - GetParam().away, 1);
    EXPECT_TRUE(next.time->HasTimer(effect.GetTimerId()));
    bin->RetrieveStoredItem();
    next.Step(40);
    // The left neighbour of (3, 3) is free and comes first in the search for a cell.
    ASSERT_NE(next.ItemAt({2, 3}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Away, GarbageBinSaveTest,
                         ::testing::Values(BinAway{"Briefly", 10, true}, BinAway{"PastItsTime", 45, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
