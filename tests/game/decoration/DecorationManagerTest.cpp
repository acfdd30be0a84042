/*
 * Runs the decoration manager over rooms built in code and checks both its records in memory and
 * the save files it leaves in RoomSaves. A test adds its rooms and, where needed, sets the player
 * level or writes save files before MakeManager, which hands over the rooms added so far. Restart
 * then makes a second manager over the same files, which separates what was stored from what was
 * only in memory. Files are read back parsed through RoomFiles, or as raw text where the format
 * itself matters.
 */
#include <gtest/gtest.h>

#include "game/board/GameSignals.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/decoration/core/RoomFiles.h"
#include "game/decoration/manager/RoomSelectionManager.h"
#include "tests/game/decoration/RoomFixture.h"

namespace {

class DecorationManagerTest : public RoomFixture {
protected:
    // The texts of the room files set aside, oldest first.
    std::vector<std::string> KeptAside() const {
        std::vector<std::string> texts;
        // Matching on the prefix leaves out the live roomsave_Room01.json and the files of other
        // rooms. The order of the result is the order List gives.
        for (const std::string& name : lumi::DataFolder::List("RoomSaves", ".json")) {
            if (name.starts_with("roomsave_Room01_unreadable"))
                texts.push_back(lumi::DataFolder::ReadText("RoomSaves/" + name).value_or(""));
        }
        return texts;
    }
};

TEST_F(DecorationManagerTest, FirstStartWritesADefaultFilePerRoomUnlockedByTheDefaultRule) {
    // Room01 starts unlocked in spite of its level 3, Attic starts unlocked at level 1, and Garden
    // at level 5 starts locked.
    AddRoom("Room01", 3);
    AddRoom("Garden", 5);
    AddRoom("Attic", 1);
    MakeManager();

    // Only the first entry names std::pair; the braced entries take their type from it.
    for (const auto& [roomId, unlocked] : {std::pair{"Room01", true}, {"Garden", false}, {"Attic", true}}) {
        std::string error;
        const std::optional<RoomSaveData> file = RoomFiles::Read(roomId, error);
        ASSERT_TRUE(file) << roomId << ": " << error;
        EXPECT_EQ(file->roomId, roomId);
        EXPECT_EQ(file->isUnlocked, unlocked) << roomId;
        EXPECT_TRUE(file->purchasedDecorationIds.empty());
        EXPECT_EQ(manager->GetRoomData(roomId)->IsUnlocked, unlocked);
    }
    EXPECT_EQ(manager->GetUnlockedRooms().size(), 2u);
    // The line break and four spaces are searched for in the raw text, because parsing the file
    // would hide its layout.
    EXPECT_NE(FileText("Room01").find("\n    \"isUnlocked\": true"), std::string::npos) << "pretty-printed";
}

TEST_F(DecorationManagerTest, AnUnreadableFileIsKeptAsideAndTheRoomStartsFromItsDefault) {
    AddRoom("Room01", 1, {{"sofa"}});
    WriteFile("RoomSaves/roomsave_Room01.json", "{ not json");
    MakeManager();

    EXPECT_EQ(KeptAside(), std::vector<std::string>{"{ not json"});
    ASSERT_NE(manager->GetRoomData("Room01"), nullptr);
    EXPECT_TRUE(manager->GetRoomData("Room01")->IsUnlocked);

    // A second bad file later does not replace the first one kept aside.
    WriteFile("RoomSaves/roomsave_Room01.json", "[]");
    // The second text is valid JSON but an array, and it is set aside too. The restart is what
    // makes a manager read it, and both kept files must have different names or the list would
    // hold only one.
    Restart();
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(KeptAside(), (std::vector<std::string>{"{ not json", "[]"}));
}

TEST_F(DecorationManagerTest, ARoomIdThatIsNoFileNameGetsNoFileAndNoRecord) {
    // Used as part of a path, this id would climb out of the save folder. It loses its record as
    // well as its file, while the valid room beside it still loads.
    AddRoom("../../escape", 1);
    AddRoom("Room01", 1);
    MakeManager();
    EXPECT_EQ(manager->GetRoomData("../../escape"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path().parent_path() / "escape.json"));
    EXPECT_NE(manager->GetRoomData("Room01"), nullptr);
    // Covers an empty id, a separator, a parent folder, a space and a dot. The accepted id below
    // shows that letters, digits, underscore and hyphen pass.
    for (const char* bad : {"", "a/b", "..", "a b", "x.json"})
        EXPECT_FALSE(RoomFiles::IsValidRoomId(bad)) << bad;
    EXPECT_TRUE(RoomFiles::IsValidRoomId("Room_02-b"));
}

TEST_F(DecorationManagerTest, APurchaseIsStoredWrittenAndAnnouncedOnce) {
    AddRoom("Room01", 1, {{"floor", 1}, {"sofa", 1}, {"lamp", 4}});
    AddRoom("Kitchen", 5, {{"stove", 1}});
    MakeManager();
    std::vector<std::string> announced;
    manager->OnDecorationPurchased.Add(this, [&](const DecorationRuntimeData& d) {
        EXPECT_FALSE(d.IsPurchased) << "the record as it was before the purchase";
        announced.push_back(d.Id());
    });

    // Bought in the reverse of the defined order, so the lists checked below show purchase order
    // and not definition order.
    EXPECT_TRUE(manager->PurchaseDecoration("sofa"));
    EXPECT_TRUE(manager->PurchaseDecoration("floor"));
    EXPECT_FALSE(manager->PurchaseDecoration("sofa")) << "already bought";
    EXPECT_FALSE(manager->PurchaseDecoration("lamp")) << "level not reached";
    EXPECT_FALSE(manager->PurchaseDecoration("stove")) << "room locked";
    EXPECT_FALSE(manager->PurchaseDecoration("nothing"));
    EXPECT_EQ(announced, (std::vector<std::string>{"sofa", "floor"}));

    Restart();
    EXPECT_EQ(manager->GetRoomData("Room01")->PurchasedDecorationIds,
              (std::vector<std::string>{"sofa", "floor"}));
    EXPECT_TRUE(manager->GetDecoration("sofa")->IsPurchased);
    EXPECT_FALSE(manager->CanPurchaseDecoration("sofa"));
    EXPECT_FALSE(manager->CanPurchaseDecoration("floor"));
}

TEST_F(DecorationManagerTest, RepeatedIdsInAFileAreWrittenBackOnce) {
    AddRoom("Room01", 1, {{"sofa"}, {"lamp"}});
    WriteFile("RoomSaves/roomsave_Room01.json",
              R"({"isUnlocked": true, "purchasedDecorationIds": ["lamp", "sofa", "lamp"]})");
    MakeManager();
    // The explicit save makes the manager write its own records, so the reads below see its output
    // and not the text placed above. Each id keeps its first position: lamp, sofa, lamp becomes
    // lamp, sofa.
    manager->SaveAllRoomData();
    std::string error;
    EXPECT_EQ(RoomFiles::Read("Room01", error)->purchasedDecorationIds,
              (std::vector<std::string>{"lamp", "sofa"}));
    EXPECT_EQ(RoomFiles::Read("Room01", error)->roomId, "Room01") << "written from the definition";
}

TEST_F(DecorationManagerTest, ALevelUpUnlocksRoomsAndAnnouncesTheDecorationsOfTheLevelsPassed) {
    PlayerProgress::SetLevel(4);
    AddRoom("Room01", 1, {{"old", 3}, {"five", 5}, {"six", 6}, {"seven", 7}});
    AddRoom("Garden", 5, {{"bench", 2}, {"fountain", 6}});
    AddRoom("Roof", 6);
    AddRoom("Cellar", 9);
    MakeManager();
    std::vector<std::string> rooms, decorations;
    manager->OnRoomUnlocked.Add(this,
                                [&](RoomRuntimeData* room) { rooms.push_back(room->Definition->roomId); });
    manager->OnDecorationUnlocked.Add(this,
                                      [&](const DecorationRuntimeData& d) { decorations.push_back(d.Id()); });

    // Going from the stored 4 to 6 passes levels 5 and 6. Garden (5) and Roof (6) open while
    // Cellar (9) does not, and old (3) and seven (7) are not announced. The results are read
    // without a frame in between, so the manager has to answer during the dispatch.
    lumi::Signals::Get<GameSignals::PlayerLevelUpSignal>().Dispatch(6);

    EXPECT_EQ(rooms, (std::vector<std::string>{"Garden", "Roof"}));
    // The level stored is still 4: the garden's bench (level 2) raises nothing.
    EXPECT_EQ(decorations, (std::vector<std::string>{"five", "six", "fountain"}));
    std::string error;
    // No save call is made here, so the unlock itself must have written the file.
    EXPECT_TRUE(RoomFiles::Read("Garden", error)->isUnlocked);
    EXPECT_FALSE(RoomFiles::Read("Cellar", error)->isUnlocked);
}

TEST_F(DecorationManagerTest, UnlockNextRoomTakesTheNextReachableLockedRoomByLevel) {
    PlayerProgress::SetLevel(7);
    AddRoom("Room01", 1);
    // Far is added before the two level 5 rooms, so taking the first locked room in the list would
    // fail. Near and Also share a level, and the one added first is taken first.
    AddRoom("Far", 9);
    AddRoom("Near", 5);
    AddRoom("Also", 5);
    MakeManager();
    manager->UnlockNextRoom("Room01");
    EXPECT_TRUE(manager->GetRoomData("Near")->IsUnlocked);
    // Reaching the level does not open a room by itself: Also needs 5 and the player has 7, yet it
    // waits for its own call.
    EXPECT_FALSE(manager->GetRoomData("Also")->IsUnlocked);
    manager->UnlockNextRoom("Room01");
    EXPECT_TRUE(manager->GetRoomData("Also")->IsUnlocked);
    manager->UnlockNextRoom("Room01");
    EXPECT_FALSE(manager->GetRoomData("Far")->IsUnlocked) << "level 9 not reached";
}

TEST_F(DecorationManagerTest, QueriesBeforeInitializeAnswerNone) {
    AddRoom("Room01", 1);
    // Passing false leaves Initialize to the test, so the first queries meet a manager that exists
    // but has not been set up.
    MakeManager(false);
    EXPECT_EQ(manager->GetCurrentRoomData(), nullptr);
    EXPECT_FALSE(manager->IsReady());
    manager->Initialize();
    EXPECT_TRUE(manager->IsReady());
    EXPECT_EQ(manager->GetCurrentRoomData()->Definition->roomId, "Room01");
}

}  // namespace
