/*
 * Exercises the static inventory: storing, refusing, removing and reading back items, together
 * with the signals sent on the way. The base fixture resets the inventory before and after each
 * test, so a test starts with an empty one. Listeners in this fixture count the changes and record
 * the refusals, and the tests compare those records with return values and stored ids.
 */
#include "game/storage/inventory/InventorySystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/signal/Signal.h"
#include "game/board/GameSignals.h"
#include "game/effects/special/home/HomeItemData.h"
#include "tests/game/storage/inventory/InventoryFixture.h"

namespace inventory_test {
namespace {

using lumi::Signals;

class InventorySystemTest : public InventoryFixture {
protected:
    InventorySystemTest() {
        Signals::Get<GameSignals::InventorySystemChangedSignal>().AddListener(this, [this] { ++changes; });
        Signals::Get<GameSignals::InventoryAddFailedSignal>().AddListener(
            this, [this](ItemData* item, InventoryAddFailReason reason) {
                // Holds only the latest refused item, while the reasons pile up in the order they
                // came.
                refusedItem = item;
                refusals.push_back(reason);
            });
    }

    std::vector<std::string> StoredIds() const {
        std::vector<std::string> ids;
        for (const InventoryItemInstance& item : InventorySystem::ItemInstances())
            ids.push_back(item.itemId);
        return ids;
    }

    int changes = 0;
    ItemData* refusedItem = nullptr;
    std::vector<InventoryAddFailReason> refusals;
};

TEST_F(InventorySystemTest, StoresABoardItemWithOneSnapshotPerEffectInListOrder) {
    ItemControllerBase* item = Spawn(*screw, {2, 2});
    item->AddEffect(std::make_unique<board_test::OtherProbeEffect>());
    // An inactive effect must be stored too, with its flag kept, so that it does not come back
    // active.
    auto inactive = std::make_unique<board_test::ProbeEffect>();
    inactive->isActive = false;
    item->AddEffect(std::move(inactive));

    ASSERT_TRUE(InventorySystem::AddItemFromController(item));

    ASSERT_EQ(InventorySystem::Count(), 1);
    const InventoryItemInstance& stored = *InventorySystem::GetItemInstanceAt(0);
    EXPECT_EQ(stored.itemId, "screw_1");
    EXPECT_EQ(stored.instanceId.size(), 36u);
    ASSERT_EQ(stored.effects.size(), 2u);
    // The snapshot names an effect by its class, not by the effect name its config carries, such
    // as "Ice".
    EXPECT_EQ(stored.effects[0].effectType, "OtherProbeEffect");
    EXPECT_TRUE(stored.effects[0].isActive);
    EXPECT_EQ(stored.effects[1].effectType, "ProbeEffect");
    EXPECT_FALSE(stored.effects[1].isActive);
    // One store sends one change signal, however many effects were saved with the item.
    EXPECT_EQ(changes, 1);
    // Taking the item off the board is the caller's business.
    EXPECT_EQ(manager->GetItem({2, 2}), item);
}

TEST_F(InventorySystemTest, EachStoredItemGetsItsOwnInstanceId) {
    // Both stores use the same definition, so only the instance id can tell the two entries apart.
    InventorySystem::AddItem(screw);
    InventorySystem::AddItem(screw);
    EXPECT_NE(InventorySystem::GetItemInstanceAt(0)->instanceId,
              InventorySystem::GetItemInstanceAt(1)->instanceId);
}

TEST_F(InventorySystemTest, RefusesWhenFullOrGivenNothingAndTheHomeAsInvalid) {
    HomeItemData home;
    home.itemId = "home";
    manager->homePrefab = &BoardTemplates::PlainItem;
    ItemControllerBase* homeView = Spawn(home, {0, 0});
    ItemControllerBase* item = Spawn(*screw, {1, 0});

    EXPECT_FALSE(InventorySystem::AddItemFromController(nullptr));
    EXPECT_FALSE(InventorySystem::AddItemFromController(homeView));
    EXPECT_EQ(refusedItem, &home);
    // Filled only now, so that the home above is refused for what it is while there is still room.
    FillInventory();
    EXPECT_FALSE(InventorySystem::AddItemFromController(item));
    EXPECT_EQ(refusedItem, screw);
    EXPECT_FALSE(InventorySystem::AddItem(screw));

    // In order of the calls: the null controller is reported as Full, the home as InvalidItem, and
    // the two attempts on the full inventory as Full again.
    EXPECT_EQ(refusals, (std::vector<InventoryAddFailReason>{
                            InventoryAddFailReason::Full, InventoryAddFailReason::InvalidItem,
                            InventoryAddFailReason::Full, InventoryAddFailReason::Full}));
    EXPECT_EQ(InventorySystem::Count(), InventorySystem::DEFAULT_CAPACITY);
    EXPECT_EQ(InventorySystem::EmptySlots(), 0);
}

TEST_F(InventorySystemTest, NegativeCapacityCountsAsZeroAndRefusesEveryStore) {
    // Starts at a value that a capacity cannot have, so a 0 afterwards proves that the signal was
    // sent.
    int reported = -1;
    Signals::Get<GameSignals::InventoryCapacityChangedSignal>().AddListener(
        this, [&](int capacity) { reported = capacity; });
    InventorySystem::SetCapacity(-3);
    EXPECT_EQ(InventorySystem::Capacity(), 0);
    EXPECT_EQ(reported, 0);
    // No items in no slots counts as full, which is why the next store is refused although the
    // inventory is empty.
    EXPECT_TRUE(InventorySystem::IsFull());
    EXPECT_FALSE(InventorySystem::AddItem(screw));
    EXPECT_EQ(refusals, std::vector<InventoryAddFailReason>{InventoryAddFailReason::Full});
}

TEST_F(InventorySystemTest, RemovingAtAnIndexMovesTheLaterItemsUp) {
    InventorySystem::AddItem(screw);
    InventorySystem::AddItem(bolt);
    InventorySystem::AddItem(screw);
    // The three stores above were counted as well; starting again from zero leaves just the
    // removal to measure.
    changes = 0;

    std::optional<InventoryItemInstance> removed = InventorySystem::RemoveItemAtIndex(1);

    ASSERT_TRUE(removed);
    // Index 1 held the bolt, whose id is screw_2. The removed instance is handed to the caller,
    // and the screw from index 2 moves to index 1.
    EXPECT_EQ(removed->itemId, "screw_2");
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"screw_1", "screw_1"}));
    EXPECT_EQ(changes, 1);
}

TEST_F(InventorySystemTest, AnIndexOutOfRangeIsLoggedAndChangesNothing) {
    InventorySystem::AddItem(screw);
    lumi::LogCapture log;
    // With one item only index 0 is valid, so these are the nearest wrong values on either side.
    for (int index : {-1, 1}) {
        EXPECT_FALSE(InventorySystem::RemoveItemAtIndex(index));
        EXPECT_EQ(InventorySystem::GetItemInstanceAt(index), nullptr);
        EXPECT_TRUE(log.Contains(lumi::LogLevel::Error, "Invalid inventory index: " + std::to_string(index)));
    }
    EXPECT_EQ(InventorySystem::Count(), 1);
}

TEST_F(InventorySystemTest, RemoveItemTakesTheFirstOfItsKindOrReportsItsAbsence) {
    ItemData* missing = nullptr;
    Signals::Get<GameSignals::InventoryRemoveFailedSignal>().AddListener(
        this, [&](ItemData* item) { missing = item; });
    InventorySystem::AddItem(bolt);
    InventorySystem::AddItem(screw);
    InventorySystem::AddItem(bolt);

    EXPECT_TRUE(InventorySystem::RemoveItem(bolt));
    // From bolt, screw, bolt the first bolt goes, leaving screw_1 before screw_2. Taking the last
    // one would have left them the other way round.
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"screw_1", "screw_2"}));
    // This item was never stored: the call returns false and the failure signal carries the item
    // that was asked for.
    EXPECT_FALSE(InventorySystem::RemoveItem(&a1));
    EXPECT_EQ(missing, &a1);
}

TEST_F(InventorySystemTest, ItemsLeavesOutStoredItemsWhoseDefinitionIsGone) {
    // An instance is stored by its id alone, even if the database has no such item.
    InventorySystem::AddItemInstance(InventoryItemInstance("retired_item", {}));
    InventorySystem::AddItem(screw);
    // Items looks up definitions and skips the unknown id, while Count still includes it: 1
    // against 2. An index into this list therefore need not match an inventory index.
    EXPECT_EQ(InventorySystem::Items(), std::vector<ItemData*>{screw});
    EXPECT_EQ(InventorySystem::Count(), 2);
}

}  // namespace
}  // namespace inventory_test
