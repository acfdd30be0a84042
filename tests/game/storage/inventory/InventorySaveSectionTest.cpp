// The inventory in the save file: written by one run, back in the next.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "game/board/assets/DataAssets.h"
#include "game/board/grid/BoardManager.h"
#include "game/board/grid/BoardSaveSection.h"
#include "game/board/items/ItemDatabase.h"
#include "game/board/views/ItemControllerBase.h"
#include "game/effects/EffectConfig.h"
#include "game/effects/frozen/FrozenEffect.h"
#include "game/storage/inventory/InventorySaveSection.h"
#include "game/storage/inventory/InventorySystem.h"
#include "game/storage/save/GameSaveSystem.h"
#include "tests/game/support/GameRun.h"
#include "tests/support/TempDataFolder.h"

using save_test::GameRun;

namespace {

// The runs of a test share one temporary data folder, which is how a second run finds the file the
// first one saved. The clock is static, so it is fixed before a run is built and given back
// afterwards.
class InventorySaveSectionTest : public ::testing::Test {
protected:
    InventorySaveSectionTest() { lumi::Clock::SetFixedUtc(save_test::kStartUtc); }
    ~InventorySaveSectionTest() override { lumi::Clock::UseSystem(); }

    // Reads the file itself rather than the game's memory, so the checks see what was really
    // written. A save must have come first, because the text is dereferenced at once.
    static GameSaveData SavedFile() {
        GameSaveData record;
        std::string error;
        EXPECT_TRUE(lumi::Json::Parse(*lumi::DataFolder::ReadText("game_save.json"), record, error)) << error;
        return record;
    }
    // The inventory is static, so this lists whatever the current run holds, in stored order.
    static std::vector<std::string> StoredIds() {
        std::vector<std::string> ids;
        for (const InventoryItemInstance& item : InventorySystem::ItemInstances())
            ids.push_back(item.itemId);
        return ids;
    }

    lumi::test::TempDataFolder data;
};

TEST_F(InventorySaveSectionTest, StoredItemsAndTheirEffectSnapshotsSurviveARestart) {
    std::vector<std::string> instanceIds;
    {
        // The block ends the first run before the next one is built, so the next has to get its
        // items from the file.
        GameRun run;
        run.Start(false);
        ItemControllerBase* frozen = run.Spawn("screw_1", {0, 0});
        frozen->AddEffect(DataAssets::Find<EffectConfig>("FrozenConfig")->CreateEffectInstance());
        // These two turns are followed through the snapshot, the file and the return to the board
        // at the end of the test.
        frozen->GetEffect<FrozenEffect>()->SetTurns(2);
        run.Spawn("screw_2", {1, 0});
        run.Step(40);
        // The order of the moves fixes the indexes: the frozen screw_1 becomes item 0 and screw_2
        // item 1.
        ASSERT_TRUE(run.manager->MoveItemToInventory({0, 0}));
        ASSERT_TRUE(run.manager->MoveItemToInventory({1, 0}));
        InventorySystem::SetCapacity(12);
        // Copied out, because the ids are compared after this run is gone.
        for (const InventoryItemInstance& item : InventorySystem::ItemInstances())
            instanceIds.push_back(item.instanceId);
        ASSERT_TRUE(run.saves->SaveGame());
    }
    EXPECT_EQ(SavedFile().Get<InventorySaveSection>().itemInstances.size(), 2u);

    GameRun next;
    next.Start();
    next.Step(40);
    ASSERT_EQ(StoredIds(), (std::vector<std::string>{"screw_1", "screw_2"}));
    EXPECT_EQ(InventorySystem::Capacity(), 12);
    EXPECT_EQ(InventorySystem::GetItemInstanceAt(0)->instanceId, instanceIds[0]);
    EXPECT_EQ(InventorySystem::GetItemInstanceAt(1)->instanceId, instanceIds[1]);
    // The stored items must come back in the inventory only, not on the board too.
    EXPECT_EQ(next.ItemCount(), 0);

    // Index 0 is the frozen screw, whose snapshot has to become a live effect again with its 2
    // turns left.
    ASSERT_NE(next.manager->MoveItemFromInventoryToBoard(0, {3, 3}), nullptr);
    ASSERT_NE(next.ItemAt({3, 3})->GetEffect<FrozenEffect>(), nullptr);
    EXPECT_EQ(next.ItemAt({3, 3})->GetEffect<FrozenEffect>()->CurrentTurns(), 2);
}

TEST_F(InventorySaveSectionTest, AnItemSavedWhileItShrinksIntoTheInventoryIsWrittenOnce) {
    GameRun run;
    run.Start(false);
    ItemControllerBase* item = run.Spawn("screw_1", {2, 2});
    run.Step(40);

    ASSERT_TRUE(InventorySystem::AddItemFromController(item));
    // Storing does not take the item off the board, so this call must follow it; otherwise the
    // save would find the item in both places. No step runs before the save, so the shrinking has
    // had no time to finish.
    run.manager->RemoveStoredItem({2, 2});
    ASSERT_TRUE(run.saves->SaveGame());

    const GameSaveData saved = SavedFile();
    EXPECT_EQ(saved.Get<BoardSaveSection>().itemCount, 0);
    const InventorySaveData inventory = saved.Get<InventorySaveSection>();
    ASSERT_EQ(inventory.itemInstances.size(), 1u);
    EXPECT_EQ(inventory.itemInstances[0].itemId, "screw_1");
}

TEST_F(InventorySaveSectionTest, ASavedInventoryOverItsCapacityKeepsItsFirstItems) {
    GameRun run;
    InventorySystem::AddItem(ItemDatabase::GetItem("screw_9"));  // the load replaces what is there
    InventorySaveData saved;
    saved.capacity = 2;
    for (const char* id : {"screw_1", "", "screw_2", "screw_3"})
        saved.itemInstances.emplace_back(id, std::string("guid-") + id, std::vector<EffectSaveData>{});

    // Restore is called directly with a context for its own section, so no save file is needed.
    SectionRestore restore(*run.saves, InventorySaveSection::kKey, 0);
    InventorySaveSection::Restore(saved, restore);

    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"screw_1", "screw_2"}));
    // The instance id comes from the saved entry and is not made anew. With a capacity of 2,
    // indexes 0 and 1 are filled and screw_3 is cut off.
    EXPECT_EQ(InventorySystem::GetItemInstanceAt(1)->instanceId, "guid-screw_2");
}

}  // namespace
