/*
 * Checks which room counts as selected and how old room files in RoomData become save files. The
 * selection tests make a manager and then go through the static RoomSelectionManager, with the
 * choice kept in the settings under SelectedRoomId. The migration tests write old files, run the
 * helper and read the result through RoomFiles.
 */
#include <gtest/gtest.h>

#include "engine/data/Settings.h"
#include "game/decoration/manager/DataMigrationHelper.h"
#include "game/decoration/manager/RoomSelectionManager.h"
#include "tests/game/decoration/RoomFixture.h"

namespace {

class RoomSelectionTest : public RoomFixture {};

TEST_F(RoomSelectionTest, AFreshInstallSelectsRoom01) {
    AddRoom("Room01", 1);
    MakeManager();
    EXPECT_EQ(RoomSelectionManager::GetSelectedRoomId(), "Room01");
    EXPECT_EQ(lumi::Settings::GetString("SelectedRoomId"), "Room01");
}

TEST_F(RoomSelectionTest, StartUpReplacesAMissingOrLockedSelection) {
    struct Case {
        const char* stored;
        bool secondUnlocked;
        const char* expected;
    };
    AddRoom("First", 3);
    AddRoom("Second", 4);
    AddRoom("Locked", 8);
    // An open Second is chosen even though First was added earlier with a lower level. When Second
    // is locked as well, the choice falls to First.
    for (const Case& c : {Case{"Removed", true, "Second"}, Case{"Locked", true, "Second"},
                          Case{"Locked", false, "First"}, Case{"Second", true, "Second"}}) {
        lumi::Settings::SetString("SelectedRoomId", c.stored);
        // Written anew in each round before the manager starts, so no round inherits the last
        // one's state. The empty object leaves isUnlocked out, which counts as locked.
        WriteFile(RoomFiles::FileOf("Second"), c.secondUnlocked ? R"({"isUnlocked": true})" : "{}");
        if (manager)
            Restart();
        else
            MakeManager();
        RoomSelectionManager::ValidateRoomSelection();
        EXPECT_EQ(RoomSelectionManager::GetSelectedRoomId(), c.expected) << c.stored;
    }
}

TEST_F(RoomSelectionTest, AnUnknownIdIsRefusedAndTheOldSelectionKept) {
    AddRoom("Room01", 1);
    AddRoom("Kitchen", 5);
    MakeManager();
    // Kitchen is still locked at level 5, yet it is accepted: setting a selection refuses unknown
    // ids but not locked rooms.
    RoomSelectionManager::SetSelectedRoomId("Kitchen");
    RoomSelectionManager::SetSelectedRoomId("Nowhere");
    RoomSelectionManager::SetSelectedRoomId("");
    EXPECT_EQ(RoomSelectionManager::GetSelectedRoomId(), "Kitchen");
    EXPECT_TRUE(RoomSelectionManager::IsRoomSelected("Kitchen"));
    EXPECT_EQ(RoomSelectionManager::GetSelectedRoomData(), manager->GetRoomData("Kitchen"));
    RoomSelectionManager::ClearSelection();
    EXPECT_EQ(RoomSelectionManager::GetSelectedRoomId(), "Room01");
}

class MigrationTest : public RoomFixture {
protected:
    // Made on first use and then kept, so both runs in a test go through the same component.
    DataMigrationHelper& Helper() {
        if (!helper_)
            helper_ = scene.CreateObject("Migration")->AddComponent<DataMigrationHelper>();
        return *helper_;
    }

private:
    DataMigrationHelper* helper_ = nullptr;
};

TEST_F(MigrationTest, OldFilesConvertOnceAndABadOneDoesNotStopTheOthers) {
    // Old files list each decoration with a flag, while the new ones list only bought ids. Sofa
    // and rug are carried over in file order and lamp is dropped.
    WriteFile("RoomData/room_living.json", R"({"roomId": "Room01", "roomName": "Living", "isUnlocked": true,
        "decorationItems": [{"id": "sofa", "isPurchased": true}, {"id": "lamp", "isPurchased": false},
                            {"id": "rug", "isPurchased": true}]})");
    // None of these three may produce a save file: broken JSON, an id that would leave the folder,
    // and a name without the room_ prefix.
    WriteFile("RoomData/room_broken.json", "{ nope");
    WriteFile("RoomData/room_escape.json", R"({"roomId": "../../outside", "isUnlocked": true})");
    WriteFile("RoomData/other.json", R"({"roomId": "Other"})");

    Helper().MigrateAllRoomData();
    std::string error;
    const std::optional<RoomSaveData> migrated = RoomFiles::Read("Room01", error);
    ASSERT_TRUE(migrated) << error;
    EXPECT_TRUE(migrated->isUnlocked);
    EXPECT_EQ(migrated->purchasedDecorationIds, (std::vector<std::string>{"sofa", "rug"}));
    EXPECT_FALSE(RoomFiles::Exists("Other")) << "only room_*.json files are old room files";
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path().parent_path() / "outside.json"));
    EXPECT_TRUE(lumi::DataFolder::Exists("RoomData/room_living.json")) << "old files stay";

    // The player buys on; a second run (the next start) must not bring the old state back.
    AddRoom("Room01", 1, {{"sofa"}, {"lamp"}, {"rug"}});
    MakeManager();
    ASSERT_TRUE(manager->PurchaseDecoration("lamp"));
    // The old file still lists only sofa and rug, so converting it again would lose the lamp just
    // bought. A save file that already exists must win.
    Helper().MigrateAllRoomData();
    EXPECT_EQ(RoomFiles::Read("Room01", error)->purchasedDecorationIds,
              (std::vector<std::string>{"sofa", "rug", "lamp"}));
}

TEST_F(MigrationTest, RunsOnStartOnlyWhenAsked) {
    WriteFile("RoomData/room_a.json", R"({"roomId": "Room01", "isUnlocked": true})");
    Helper();
    scene.Step(0);
    EXPECT_FALSE(RoomFiles::Exists("Room01"));
    // The flag is set after the component is added but before the next step, which is when it
    // starts and reads the flag.
    scene.CreateObject("OnStart")->AddComponent<DataMigrationHelper>()->runMigrationOnStart = true;
    scene.Step(0);
    EXPECT_TRUE(RoomFiles::Exists("Room01"));
}

}  // namespace
