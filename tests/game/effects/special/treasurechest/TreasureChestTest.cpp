/*
 * Checks a chest that drops a piece for each use and leaves the board after the last, along with
 * its weighted table, its merge rules and its saved state. The fixture's chests share one state
 * config, while each has a table of its own, so a test may empty one chest's table or change the
 * config for them all. Tests tap the chest for the full path, or set its state directly when only
 * the outcome of that state matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/clock/Random.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/effects/special/treasurechest/TreasureChestItemController.h"
#include "game/effects/special/treasurechest/TreasureChestItemData.h"
#include "game/effects/special/treasurechest/TreasureChestStateEffect.h"
#include "game/effects/special/treasurechest/TreasureChestStateEffectConfig.h"
#include "game/storage/inventory/InventorySystem.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/SavedRunsTest.h"
#include "tests/game/support/SpecialItemFixture.h"

namespace {

using board_test::SpecialItemFixture;

// Chests of three uses at (3, 4) dropping the fixture's coin; two of them lead to `bigChest`.
class TreasureChestTest : public SpecialItemFixture {
protected:
    TreasureChestTest() {
        config.effectName = TreasureChestStateEffect::kName;
        config.maxGenerations = 3;
        Chest(bigChest, "chest_2", nullptr);
        Chest(chest, "chest_1", &bigChest);
        Chest(otherChest, "other_1", &bigChest);
        view = Place(chest, cell);
    }
    // Links the shared config and the one-row table before OnLoaded, which has to see finished
    // data. A null `next` marks a chest that leads nowhere.
    void Chest(TreasureChestItemData& data, const std::string& id, ItemData* next) {
        Define(data, id, 1, next);
        data.stateEffectConfig = &config;
        data.possibleOutputs = {{&coin, 1}};
        data.OnLoaded();
    }
    // Gives null when the spawned controller is not a chest's; the first test asserts this for the
    // fixture's own chest.
    TreasureChestItemController* Place(TreasureChestItemData& data, GridPos at) {
        return dynamic_cast<TreasureChestItemController*>(Spawn(data, at));
    }
    // A tap on the chest and the time for what it drops to land.
    void TapChest() {
        Tap(CellCentre(cell));
        StepSeconds(0.6f);
    }

    TreasureChestStateEffectConfig config;
    TreasureChestItemData chest, otherChest, bigChest;
    const GridPos cell{3, 4};
    TreasureChestItemController* view = nullptr;
};

TEST_F(TreasureChestTest, EachSecondTapDropsAPieceUntilTheLastUseTakesTheChestAway) {
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetRemainingUses(), 3);
    EXPECT_FALSE(view->IsOpened());
    TapChest();
    EXPECT_EQ(ItemsBesides(cell), 0) << "the first tap only selects";
    TapChest();
    EXPECT_EQ(ItemsBesides(cell), 1);
    EXPECT_EQ(view->GetRemainingUses(), 2);
    EXPECT_TRUE(view->IsOpened());
    // The chest stays selected, so from here each tap spends a use: 2 becomes 1, and the next tap
    // makes it 0.
    TapChest();
    // A bare tap without the wait of TapChest, because `view` must be read before the used-up
    // chest leaves the board.
    Tap(CellCentre(cell));
    EXPECT_EQ(view->GetRemainingUses(), 0);
    StepSeconds(1);
    EXPECT_EQ(ItemsBesides(cell), 3);
    EXPECT_EQ(manager->GetItem(cell), nullptr) << "used up, it leaves the board";
}

TEST_F(TreasureChestTest, AFullBoardOrAnEmptyTableSpendsNoUse) {
    FillBoardExcept({});
    StepSeconds(0.6f);
    // The first tap selects and the second tries to drop, but with no free cell the use is kept.
    TapChest();
    TapChest();
    EXPECT_EQ(view->GetRemainingUses(), 3);
    manager->RemoveItemImmediate({6, 8});
    Step();
    // One tap is enough now, as the chest is still selected.
    TapChest();
    ASSERT_NE(manager->GetItem({6, 8}), nullptr) << "the one free cell anywhere gets the piece";
    EXPECT_EQ(view->GetRemainingUses(), 2);

    chest.possibleOutputs.clear();
    // Frees the cell again, so that the empty table is the only reason left for nothing to drop.
    manager->RemoveItemImmediate({6, 8});
    Step();
    TapChest();
    EXPECT_EQ(view->GetRemainingUses(), 2);
}

TEST(TreasureChestTableTest, RowsAreDrawnByWeightAndAllZeroWeightsGiveTheFirstRow) {
    CurrencyItemData first, second;
    TreasureChestItemData data;
    // A fixed seed makes the draws the same on each run.
    lumi::Random::Seed(3);
    data.possibleOutputs = {{&first, 0}, {&second, 0}};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(data.GetRandomTreasure(), &first);
    // Weights 1 and 3 give the second row 3 / 4 = 0.75 of the draws. Over 4000 draws the standard
    // deviation is about 0.007, so the 0.03 allowed is more than four of them.
    data.possibleOutputs = {{&first, 1}, {&second, 3}};
    std::map<const CurrencyItemData*, int> drawn;
    for (int i = 0; i < 4000; ++i)
        ++drawn[data.GetRandomTreasure()];
    EXPECT_NEAR(drawn[&second] / 4000.0, 0.75, 0.03);
}

// Who merges with whom, the chest at (3, 4) dragged onto a chest at (4, 4).
struct ChestPair {
    const char* name;
    bool partnerIsOther;  // other_1 (same next chest) rather than a plain a1
    // The first two put a chest into the opened state with two uses left; the third becomes the
    // config's defaultCanMergeWhenOpened.
    bool draggedOpened, partnerOpened, openedMayMerge;
    bool merges;
};
void PrintTo(const ChestPair& c, std::ostream* os) {
    *os << c.name;
}

class TreasureChestMergeTest : public TreasureChestTest, public ::testing::WithParamInterface<ChestPair> {};

TEST_P(TreasureChestMergeTest, OnlyUnopenedChestsLeadingToTheSameChestMerge) {
    // Changed before the chest is placed again, because the fixture's chest was spawned under the
    // old setting. The partner is spawned afterwards too, so both start from the new one.
    config.defaultCanMergeWhenOpened = GetParam().openedMayMerge;
    manager->RemoveItemImmediate(cell);
    Step();
    view = Place(chest, cell);
    ItemControllerBase* partner = GetParam().partnerIsOther ? Place(otherChest, {4, 4}) : Spawn(a1, {4, 4});
    if (GetParam().draggedOpened)
        view->StateEffect()->SetState(2, true);
    // The cast can't give null here: each row that opens the partner also makes it other_1, which
    // is a chest.
    if (GetParam().partnerOpened)
        dynamic_cast<TreasureChestItemController*>(partner)->StateEffect()->SetState(2, true);
    EXPECT_EQ(view->CanMergeWith(*partner), GetParam().merges);
}

// chest_1 and other_1 are different items that both lead to chest_2, so BothClosed shows that the
// next chest decides and not the item id. OpenedAllowed opens both chests and differs from the
// refused rows by the config flag.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TreasureChestMergeTest,
    ::testing::Values(ChestPair{"BothClosed", true, false, false, false, true},
                      ChestPair{"NotAChest", false, false, false, false, false},
                      ChestPair{"DraggedOpened", true, true, false, false, false},
                      ChestPair{"PartnerOpened", true, false, true, false, false},
                      ChestPair{"OpenedAllowed", true, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The game's first chest, opened once and saved: it comes back opened with its uses; one saved
// with none left does not stay.
using TreasureChestSaveTest = save_test::SavedRunsTest<>;

TEST_F(TreasureChestSaveTest, TheUsesComeBackAndAnEmptyChestLeaves) {
    {
        save_test::GameRun run;
        run.Start(false);
        auto* opened = dynamic_cast<TreasureChestItemController*>(run.Spawn("TreasureChestLvl01", {0, 0}));
        auto* empty = dynamic_cast<TreasureChestItemController*>(run.Spawn("TreasureChestLvl01", {1, 0}));
        ASSERT_NE(opened, nullptr);
        ASSERT_NE(empty, nullptr);
        run.Step(40);
        // Spends one use without any taps, which leaves the chest opened with one less than its
        // maximum.
        opened->TryGenerateTreasure();
        // Sets the used-up state directly, so the save holds a chest with no uses that is still on
        // the board.
        empty->StateEffect()->SetState(0, true);
        ASSERT_TRUE(run.saves->SaveGame());
    }
    save_test::GameRun next;
    next.Start();
    next.Step(60);
    auto* opened = dynamic_cast<TreasureChestItemController*>(next.ItemAt({0, 0}));
    ASSERT_NE(opened, nullptr);
    // The saved state must land on the effect the chest was spawned with, not on a second one.
    EXPECT_EQ(opened->GetAllEffects().size(), 1u);
    EXPECT_EQ(opened->GetRemainingUses(), opened->GetMaxUses() - 1);
    EXPECT_TRUE(opened->IsOpened());
    EXPECT_EQ(next.ItemAt({1, 0}), nullptr);

    // The stored record is made from the live controller, so this comes before the removal.
    // `opened` is not used after that.
    ASSERT_TRUE(InventorySystem::AddItemFromController(opened));
    next.manager->RemoveStoredItem({0, 0});
    next.Step(30);
    // Back onto a cell that is free: the drop took one at random.
    const std::vector<GridPos> free = next.manager->GetAllEmptyPositions();
    ASSERT_FALSE(free.empty());
    auto* back = dynamic_cast<TreasureChestItemController*>(next.manager->MoveItemFromInventoryToBoard(0, free.front()));
    ASSERT_NE(back, nullptr);
    // The count has now gone through a save, a load and the inventory without being refilled.
    EXPECT_EQ(back->GetRemainingUses(), back->GetMaxUses() - 1);
}

}  // namespace
