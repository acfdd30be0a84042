/*
 * Checks the trips of items between board and inventory in both directions. Storing turns an item
 * and its effects into a record; moving back spawns a new view, rebuilds the effects from that
 * record and then removes it from the inventory. The tests compare the effects before and after,
 * the signals sent and the log. The failure cases require that a move which cannot be completed
 * changes neither side, so the item is never lost or doubled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/board/assets/DataAssets.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/items/ItemDatabase.h"
#include "game/effects/EffectConfig.h"
#include "game/effects/EffectDatabase.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/storage/inventory/InventorySystem.h"
#include "tests/game/storage/inventory/InventoryFixture.h"
#include "tests/game/support/BoardFixture.h"

namespace inventory_test {
namespace {

using board_test::OtherProbeEffect;
using board_test::ProbeEffect;
using lumi::LogCapture;
using lumi::LogLevel;

class BoardManagerInventoryTest : public InventoryFixture {
protected:
    // The one item on the board of that definition, or none.
    ItemControllerBase* FindOnBoard(const ItemData* definition) const {
        // Matches by the definition's address, not by id. A second match fails the test through
        // EXPECT, because a fatal assertion cannot be used in a function that returns a value.
        ItemControllerBase* found = nullptr;
        for (ItemControllerBase* item : manager->GetAllItems()) {
            if (item->GetItemData() == definition) {
                EXPECT_EQ(found, nullptr) << "more than one " << definition->itemId;
                found = item;
            }
        }
        return found;
    }
    // Instance ids tell apart two stored items of the same definition, which item ids could not.
    std::vector<std::string> StoredInstanceIds() const {
        std::vector<std::string> ids;
        for (const InventoryItemInstance& item : InventorySystem::ItemInstances())
            ids.push_back(item.instanceId);
        return ids;
    }
};

TEST_F(BoardManagerInventoryTest, AStoredItemComesBackOnAFreeCellWithItsEffectsRebuilt) {
    ItemControllerBase* item = Spawn(*screw, {2, 2});
    item->AddEffect(std::make_unique<ProbeEffect>());
    auto ice = std::make_unique<OtherProbeEffect>();
    // Given a name, type and active flag unlike the first effect's, so a mix-up between the two
    // records would show.
    ice->effectName = "Ice";
    ice->isActive = false;
    item->AddEffect(std::move(ice));
    DragToInventory({2, 2});
    ASSERT_EQ(InventorySystem::Count(), 1);
    ASSERT_EQ(FindOnBoard(screw), nullptr);

    board_test::SignalLog signals;
    // Index 0 is the only stored item. The board chooses the cell, so the item is looked up by
    // definition afterwards.
    ASSERT_TRUE(manager->TryMoveItemFromInventoryToBoard(0));

    EXPECT_EQ(InventorySystem::Count(), 0);
    ItemControllerBase* back = FindOnBoard(screw);
    ASSERT_NE(back, nullptr);
    // The effects return in the order they were saved, which is why the inactive one is read at
    // index 1 below.
    ASSERT_EQ(back->GetAllEffects().size(), 2u);
    auto* probe = back->GetEffect<ProbeEffect>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->isActive);
    // The view and its effects are new objects, so a count of one means the restored effect was
    // applied once and not again for being loaded.
    EXPECT_EQ(probe->applied, 1);
    // Saved as inactive: listed again, but neither applied nor ticked.
    auto* restoredIce = dynamic_cast<OtherProbeEffect*>(back->GetAllEffects()[1]);
    ASSERT_NE(restoredIce, nullptr);
    EXPECT_FALSE(restoredIce->isActive);
    EXPECT_EQ(restoredIce->applied, 0);
    // Lets a frame pass, in which an active effect would be ticked.
    Step();
    EXPECT_EQ(restoredIce->ticks, 0);
    // A quiet return: no creation or placement signals, the board and backgrounds refreshed.
    EXPECT_EQ(signals.Only({"ItemCreated", "ItemPlaced", "InventoryChanged", "UpdateSlotBackgrounds"}),
              (std::vector<std::string>{"InventoryChanged", "UpdateSlotBackgrounds"}));
}

TEST_F(BoardManagerInventoryTest, SavedStateComesBackWithTheEffect) {
    // Replaces the board's database with the loaded asset, which has the "Frozen" entry needed
    // both to create the effect here and to rebuild it later.
    manager->effectDatabase = DataAssets::Find<EffectDatabase>("EffectDatabase");
    ASSERT_NE(manager->effectDatabase, nullptr);
    ItemControllerBase* item = Spawn(*screw, {2, 2});
    item->AddEffect(manager->effectDatabase->GetEffect("Frozen")->CreateEffectInstance());
    item->GetEffect<FrozenEffect>()->SetTurns(2);

    ASSERT_TRUE(manager->MoveItemToInventory({2, 2}));
    // A reference into the stored record, so it is read before the move back takes that record out
    // of the inventory.
    const EffectSaveData& snapshot = InventorySystem::GetItemInstanceAt(0)->effects.at(0);
    EXPECT_EQ(snapshot.effectType, "FrozenEffect");
    EXPECT_EQ(snapshot.serializedData, R"({"turnsRemaining":2})");
    ASSERT_TRUE(manager->TryMoveItemFromInventoryToBoard(0));

    ItemControllerBase* back = FindOnBoard(screw);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->GetEffect<FrozenEffect>(), nullptr);
    // The two turns travel through the serialized text: the effect on the board is a new instance
    // and knows them only from there.
    EXPECT_EQ(back->GetEffect<FrozenEffect>()->CurrentTurns(), 2);
}

TEST_F(BoardManagerInventoryTest, DroppedRecordsAreSkippedAndTheRestRestored) {
    // With this config in the database the lookup of the second record succeeds, so that record is
    // dropped for not fitting a screw and not for being unknown.
    database.allEffects.push_back(DataAssets::Find<EffectConfig>("GeneratorLimitedUseConfig"));
    // No config for the first; the second fits only a limited generator.
    InventorySystem::AddItemInstance(InventoryItemInstance(
        "screw_1",
        {{"GhostEffect", "Ghost", true, ""},
         {"GeneratorLimitedUseEffect", "GeneratorLimitedUse", true, R"({"generationsRemaining":2})"},
         {"ProbeEffect", "Probe", true, ""}}));
    LogCapture log;

    ASSERT_TRUE(manager->TryMoveItemFromInventoryToBoard(0));

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could not find effect config for GhostEffect - Ghost"));
    // A dropped record must not be reported as restored. The third record follows both dropped
    // ones, so its success shows that the loop goes on after each.
    EXPECT_FALSE(log.Contains("Effect Ghost restored successfully"));
    EXPECT_FALSE(log.Contains("Effect GeneratorLimitedUse restored successfully"));
    EXPECT_TRUE(log.Contains("Effect Probe restored successfully"));
    ItemControllerBase* back = FindOnBoard(screw);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetAllEffects().size(), 1u);
    EXPECT_NE(back->GetEffect<ProbeEffect>(), nullptr);
}

TEST_F(BoardManagerInventoryTest, TheInventoryMoveTakesACellsItemOffTheBoardAtOnce) {
    Spawn(*screw, {4, 4});
    // Selected first, so the test also covers that storing an item ends its selection.
    manager->SelectItem(screw, {4, 4});

    ASSERT_TRUE(manager->MoveItemToInventory({4, 4}));

    // Checked without a time step: this removal does not wait for a shrinking animation.
    EXPECT_EQ(manager->GetItem({4, 4}), nullptr);
    EXPECT_EQ(manager->SelectedSlot(), nullptr);
    EXPECT_EQ(InventorySystem::ItemInstances().at(0).itemId, "screw_1");
    LogCapture log;
    EXPECT_FALSE(manager->MoveItemToInventory({4, 4}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No item at position (4, 4)"));
}

// A move back that cannot happen: the stored items keep their places and the board its items.
struct FailedMove {
    // Serves as printed text and as part of the test's name, so it has to be unique and free of
    // spaces.
    std::string name;
    std::function<void()> setUp;  // stores the item at index 1, or not
    int index = 1;
    std::string logLine;
    bool fullBoard = false;
};

void PrintTo(const FailedMove& move, std::ostream* out) {
    *out << move.name;
}

class FailedInventoryMoveTest : public BoardManagerInventoryTest,
                                public ::testing::WithParamInterface<FailedMove> {};

TEST_P(FailedInventoryMoveTest, LeavesTheItemWhereItWasAndReportsFailure) {
    const FailedMove& move = GetParam();
    // A bolt on each side puts the item under test at index 1, between two neighbours. Comparing
    // the ids in order then reveals a loss as well as a changed place.
    InventorySystem::AddItem(bolt);
    move.setUp();
    InventorySystem::AddItem(bolt);
    // (-1, -1) is no cell of the board, so no cell is left free.
    if (move.fullBoard)
        FillBoardBut({-1, -1});
    const std::vector<std::string> before = StoredInstanceIds();
    const size_t onBoard = manager->GetAllItems().size();
    LogCapture log;

    EXPECT_FALSE(manager->TryMoveItemFromInventoryToBoard(move.index));

    EXPECT_TRUE(log.Contains(move.logLine)) << move.logLine;
    EXPECT_EQ(StoredInstanceIds(), before);
    // A frame passes before the count, so an item left over from the failed attempt, or a removal
    // finished late, would be noticed.
    Step();
    EXPECT_EQ(manager->GetAllItems().size(), onBoard);
}

// The setups are functions because these values are made before a fixture exists. They reach the
// board and the definitions through static calls once the test runs them. The last case stores
// nothing, leaving two bolts and an index of 5 past the end.
INSTANTIATE_TEST_SUITE_P(
    Moves, FailedInventoryMoveTest,
    ::testing::Values(
        FailedMove{"FullBoard", [] { InventorySystem::AddItem(ItemDatabase::GetItem("screw_1")); }, 1,
                   "No empty positions available on board!", true},
        FailedMove{"UnknownDefinition",
                   [] { InventorySystem::AddItemInstance(InventoryItemInstance("retired_item", {})); }, 1,
                   "Invalid item data for inventory item: retired_item"},
        FailedMove{"NoViewForItsKind",
                   [] {
                       BoardManager::Instance()->generatorPrefab = nullptr;
                       InventorySystem::AddItem(ItemDatabase::GetItem("toolbox"));
                   },
                   1, "Failed to spawn item"},
        FailedMove{"EmptyIndex", [] {}, 5, "No item at inventory index 5"}),
    [](const ::testing::TestParamInfo<FailedMove>& info) { return info.param.name; });

TEST_F(BoardManagerInventoryTest, AMoveToAGivenCellNeedsAFreeCellOnTheBoard) {
    InventorySystem::AddItem(screw);
    Spawn(*bolt, {1, 1});
    LogCapture log;

    EXPECT_EQ(manager->MoveItemFromInventoryToBoard(0, {1, 1}), nullptr);
    // Columns run from 0 to 6 on this board, so 7 is the first one outside.
    EXPECT_EQ(manager->MoveItemFromInventoryToBoard(0, {7, 0}), nullptr);

    EXPECT_TRUE(log.Contains(LogLevel::Error, "Target slot at (1, 1) is occupied or invalid"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid board position: (7, 0)"));
    EXPECT_EQ(InventorySystem::Count(), 1);
    // The two refusals left the item at index 0, so the same index works as soon as the cell is
    // free.
    EXPECT_NE(manager->MoveItemFromInventoryToBoard(0, {0, 0}), nullptr);
    EXPECT_EQ(manager->GetItem({0, 0})->GetItemData(), screw);
}

}  // namespace
}  // namespace inventory_test
