/*
 * Checks how a transmuter takes an item, works for a set time and hands out the output, and how
 * that work survives saving, loading and storing. The fixture builds its transmuter in code with
 * short work, and its helpers drop items on it and tap it. The save and inventory tests use the
 * game's own transmuter and call StartTransmutation directly. Their expected times come from the
 * full working time less the time that passed on the clock.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/clock/Clock.h"
#include "engine/data/Json.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/effects/special/SpecialItemStates.h"
#include "game/effects/special/transmuter/TransmuterCooldownEffect.h"
#include "game/effects/special/transmuter/TransmuterCooldownEffectConfig.h"
#include "game/effects/special/transmuter/TransmuterItemController.h"
#include "game/effects/special/transmuter/TransmuterItemData.h"
#include "game/storage/inventory/InventorySystem.h"
#include "game/storage/save/EffectStateRecords.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/SavedRunsTest.h"
#include "tests/game/support/SpecialItemFixture.h"

namespace {

using board_test::SpecialItemFixture;

// A transmuter at (3, 4) working 5 s that turns the game's screw_1 into plant_1 (a second recipe
// for screw_1, into sweet_1, comes too late to count) and screw_2 into plant_2.
class TransmuterTest : public SpecialItemFixture {
protected:
    TransmuterTest() {
        config.effectName = TransmuterCooldownEffect::kName;
        transmuter.itemId = transmuter.itemName = "transmuter";
        transmuter.icon = "emoji:⚗️";
        transmuter.cooldownConfig = &config;
        transmuter.recipes = {{&screw1, &plant1, ""}, {&screw1, ItemDatabase::GetItem("sweet_1"), ""},
                              {&screw2, ItemDatabase::GetItem("plant_2"), ""}};
        // The data is filled in here and not read from the database, so its load step is called by
        // hand, once the recipes are in place and before the spawn.
        transmuter.OnLoaded();
        view = dynamic_cast<TransmuterItemController*>(Spawn(transmuter, cell));
    }
    TransmuterCooldownEffect& Effect() const { return *view->CooldownEffect(); }
    // Built from the live effect, so it can be called only while the transmuter exists.
    std::string TimerId() const { return TransmuterCooldownEffect::kTimerPrefix + Effect().TransmuterId(); }
    void DropOn(GridPos from) {
        Drag(CellCentre(from), CellCentre(cell));
        StepSeconds(0.5f);
    }
    // The first tap selects the transmuter and the second asks for the output. The wait gives the
    // output time to land. If the transmuter is already selected, the extra tap does no harm to
    // the checks made here.
    void TapTwice() {
        Tap(CellCentre(cell));
        Tap(CellCentre(cell));
        StepSeconds(0.6f);
    }

    ItemData& screw1 = *ItemDatabase::GetItem("screw_1");
    ItemData& screw2 = *ItemDatabase::GetItem("screw_2");
    ItemData& plant1 = *ItemDatabase::GetItem("plant_1");
    TransmuterCooldownEffectConfig config;
    TransmuterItemData transmuter;
    const GridPos cell{3, 4};
    TransmuterItemController* view = nullptr;
};

TEST_F(TransmuterTest, TurnsADroppedItemIntoItsRecipesOutputHandedOutOnTheSecondTap) {
    ASSERT_NE(view, nullptr);
    Spawn(screw1, {0, 0});
    DropOn({0, 0});
    EXPECT_EQ(manager->GetItem({0, 0}), nullptr) << "the input leaves the board";
    EXPECT_TRUE(Effect().IsTransmuting());
    EXPECT_EQ(Effect().OutputItemId(), "plant_1") << "the first recipe for screw1 decides";
    EXPECT_TRUE(time->HasTimer(TimerId()));
    Wait(2);
    // DropOn already stepped 0.5 s, so with the 2 s here the work stands at 2.5 of 5.
    EXPECT_NEAR(Effect().CooldownProgress(), 0.5f, 0.06f);  // 2.5 s of 5

    // Brings the total to 6 s, past the 5 s of work.
    Wait(3.5f);
    EXPECT_TRUE(Effect().HasOutputReady());
    EXPECT_FALSE(time->HasTimer(TimerId()));
    Tap(CellCentre(cell));
    StepSeconds(0.6f);
    EXPECT_EQ(manager->GetItem({2, 4}), nullptr) << "the first tap only selects";
    Tap(CellCentre(cell));
    StepSeconds(0.6f);
    ASSERT_NE(manager->GetItem({2, 4}), nullptr) << "the output lands on the left neighbour";
    EXPECT_EQ(manager->GetItem({2, 4})->GetItemData(), &plant1);
    EXPECT_FALSE(Effect().HasOutputReady());
    EXPECT_FALSE(Effect().IsTransmuting());
}

// What the transmuter does with an item dropped on it, by its state.
struct Offer {
    const char* name;
    bool itemHasRecipe;
    bool busyWith;  // already working when the item comes
    // Read from the board: a taken item leaves its cell empty, a refused one is still at (0, 0).
    bool taken;
};
// GoogleTest finds this overload by argument type and prints the name in failure messages in place
// of the raw bytes.
void PrintTo(const Offer& c, std::ostream* os) {
    *os << c.name;
}

class TransmuterOfferTest : public TransmuterTest, public ::testing::WithParamInterface<Offer> {};

TEST_P(TransmuterOfferTest, TakesOnlyARecipesInputWhileIdle) {
    if (GetParam().busyWith) {
        // screw_2 has a recipe, so this drop starts the work. The two drops together step about 1
        // s of the 5, so the transmuter is still busy when the second item arrives.
        Spawn(screw2, {6, 8});
        DropOn({6, 8});
        ASSERT_TRUE(Effect().IsTransmuting());
    }
    ItemData& offered = GetParam().itemHasRecipe ? screw1 : plant1;
    Spawn(offered, {0, 0});
    DropOn({0, 0});
    EXPECT_EQ(manager->GetItem({0, 0}) == nullptr, GetParam().taken);
    // Left out for a busy transmuter, which is still working on the first item and would report
    // true whatever happened to the second.
    if (!GetParam().taken && !GetParam().busyWith)
        EXPECT_FALSE(Effect().IsTransmuting());
}

INSTANTIATE_TEST_SUITE_P(Offers, TransmuterOfferTest,
                         ::testing::Values(Offer{"RecipeInputWhileIdle", true, false, true},
                                           Offer{"NoRecipe", false, false, false},
                                           Offer{"RecipeInputWhileWorking", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransmuterTest, WithNoFreeCellTheOutputWaitsAndAWorkingTransmuterStaysPut) {
    Spawn(screw1, {0, 0});
    DropOn({0, 0});
    // The target cell is empty, so only the running work can keep the transmuter where it is.
    Drag(CellCentre(cell), CellCentre({6, 8}));
    StepSeconds(0.5f);
    EXPECT_EQ(manager->GetItem(cell), view) << "a working transmuter is not dragged";

    Wait(6);
    // The work is finished by now. Filling each cell leaves the output nowhere to go, and the taps
    // must not lose it.
    FillBoardExcept({});
    StepSeconds(0.6f);
    TapTwice();
    EXPECT_TRUE(Effect().HasOutputReady()) << "no cell: the output stays ready";
    // Opens a single cell at the far corner, which the search for a free cell has to reach from
    // (3, 4).
    manager->RemoveItemImmediate({6, 8});
    Step();
    TapTwice();
    ASSERT_NE(manager->GetItem({6, 8}), nullptr) << "the farthest free cell is reached too";
    EXPECT_EQ(manager->GetItem({6, 8})->GetItemData(), &plant1);
}

TEST_F(TransmuterTest, NoTimerOutlivesTheTransmuter) {
    Spawn(screw1, {0, 0});
    DropOn({0, 0});
    // Copied before the removal, since the id can't be read from the effect once the transmuter is
    // gone.
    const std::string timer = TimerId();
    ASSERT_TRUE(time->HasTimer(timer));
    manager->RemoveItemImmediate(cell);
    Step();
    EXPECT_FALSE(time->HasTimer(timer));
}

TEST_F(TransmuterTest, AWorkingTimeOfZeroIsDoneAtOnceWithoutDividingByIt) {
    // The fixture's transmuter was spawned before this change, so it is replaced by one that
    // starts with the new duration.
    config.cooldownDuration = 0;
    manager->RemoveItemImmediate(cell);
    Step();
    view = dynamic_cast<TransmuterItemController*>(Spawn(transmuter, cell));
    Spawn(screw1, {0, 0});
    DropOn({0, 0});
    // A plain elapsed / duration would be 0 / 0 here; the progress must read as complete.
    EXPECT_EQ(Effect().CooldownProgress(), 1);
    Wait(0.5f);
    EXPECT_TRUE(Effect().HasOutputReady());
}

// A record written before the start time was kept: the work starts again with its full time,
// less the time away.
TEST_F(TransmuterTest, ARecordWithoutItsStartRestartsTheWorkLessTheTimeAway) {
    // With 5 s of work, 2 s away leaves 3, and 10 s away is more than the whole.
    for (const auto& [away, ready] : {std::pair{2, false}, std::pair{10, true}}) {
        SCOPED_TRACE(away);
        const TransmuterCooldownEffectData old{5, true, false, "screw_1", "plant_1", "old_id", kStartUtc};
        const EffectSaveData record{"TransmuterCooldownEffect", TransmuterCooldownEffect::kName, true,
                                    lumi::Json::Dump(old)};
        EffectStateRecords::Restore(*view, config.CreateEffectInstance(), record, away);
        // Both rounds restore onto the same controller, so a count of one shows that a record
        // replaces the state of the effect and does not pile up.
        EXPECT_EQ(view->GetAllEffects().size(), 1u);
        EXPECT_EQ(Effect().HasOutputReady(), ready);
        if (!ready)
            EXPECT_NEAR(Effect().RemainingCooldown(), 3, 0.01f);
    }
}

// A transmuter of the game's content (30 s of work) that took screw_2 and had worked 10 s when
// the game was saved, loaded again `away` seconds later.
struct TransmuterAway {
    const char* name;
    int away;
    std::optional<float> remaining;  // none: the output is ready
};
void PrintTo(const TransmuterAway& c, std::ostream* os) {
    *os << c.name;
}

using TransmuterSaveTest = save_test::SavedRunsTest<::testing::TestWithParam<TransmuterAway>>;

// 30 s of work less 10 s before the save and 5 s away leaves 15. With 25 s away, 35 s have passed
// and the output is ready.
TEST_P(TransmuterSaveTest, TheWorkGoesOnFromItsStartAfterTimeAway) {
    const GridPos cell{3, 3};
    {
        // Scoped so that the first game is gone before the second starts from its save.
        save_test::GameRun run;
        run.Start(false);
        auto* transmuter = dynamic_cast<TransmuterItemController*>(run.Spawn("transmuter", cell));
        ASSERT_NE(transmuter, nullptr);
        ItemControllerBase* input = run.Spawn("screw_2", {0, 0});
        run.Step(40);
        // Starts the work without a drag and names the output itself, so the test does not depend
        // on how a drop is handled.
        transmuter->StartTransmutation(*input, *ItemDatabase::GetItem("plant_2"));
        run.Wait(10);
        ASSERT_TRUE(run.saves->SaveGame());
    }
    // No run exists at this point, so the time passes for the saved record alone.
    lumi::Clock::Advance(GetParam().away);

    save_test::GameRun next;
    next.Start();
    next.Step(40);
    auto* transmuter = dynamic_cast<TransmuterItemController*>(next.ItemAt(cell));
    ASSERT_NE(transmuter, nullptr);
    ASSERT_EQ(transmuter->GetAllEffects().size(), 1u) << "the record lands on the transmuter's own effect";
    const TransmuterCooldownEffect& effect = *transmuter->CooldownEffect();
    EXPECT_EQ(effect.OutputItemId(), "plant_2");
    if (!GetParam().remaining) {
        EXPECT_TRUE(effect.HasOutputReady());
        // `remaining` is empty in this case, and the dereference below would be undefined.
        return;
    }
    EXPECT_TRUE(effect.IsTransmuting());
    // The tolerance of 1 s covers the frames stepped around the save and the load.
    EXPECT_NEAR(effect.RemainingCooldown(), *GetParam().remaining, 1);
}

INSTANTIATE_TEST_SUITE_P(Away, TransmuterSaveTest,
                         ::testing::Values(TransmuterAway{"Briefly", 5, 15.f}, TransmuterAway{"PastTheEnd", 25, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

using TransmuterInventoryTest = save_test::SavedRunsTest<>;

TEST_F(TransmuterInventoryTest, TheWorkAgesInTheInventoryAndComesBackOnTheTransmutersOwnEffect) {
    save_test::GameRun run;
    run.Start(false);
    auto* transmuter = dynamic_cast<TransmuterItemController*>(run.Spawn("transmuter", {0, 0}));
    ItemControllerBase* input = run.Spawn("screw_3", {1, 0});
    run.Step(40);
    transmuter->StartTransmutation(*input, *ItemDatabase::GetItem("plant_3"));
    run.Step(40);
    // Stored while the controller is still on the board, as the state is taken from it; only then
    // is it removed from its cell.
    ASSERT_TRUE(InventorySystem::AddItemFromController(transmuter));
    run.manager->RemoveStoredItem({0, 0});
    run.Wait(12);

    // Slot 0 is where the transmuter went, being the one item stored in this test.
    auto* back = dynamic_cast<TransmuterItemController*>(run.manager->MoveItemFromInventoryToBoard(0, {4, 4}));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetAllEffects().size(), 1u);
    // 30 s of work less the 12 s spent in the inventory leaves 18.
    EXPECT_NEAR(back->CooldownEffect()->RemainingCooldown(), 18, 1);
}

}  // namespace
