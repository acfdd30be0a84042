/*
 * Checks how a room's picture, its colour level and its listeners follow purchases, saved rooms
 * and room switches. Rooms and save files are set up first, then the view is built, then frames
 * run. The fill is animated, so a level read too early is still on its way to its end value.
 * Purchases enter through the manager, while switches and threshold fills are asked of the view
 * and its colour fill directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/signal/Signal.h"
#include "game/board/GameSignals.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/decoration/manager/RoomSelectionManager.h"
#include "game/orders/dialogue/DialogueWindowProps.h"
#include "tests/game/decoration/HomeViewFixture.h"

namespace {

class RoomViewTest : public HomeViewFixture {};

TEST_F(RoomViewTest, TheFillLevelIsTheHighestShownValueNotASum) {
    AddRoom("Room01", 1, {{"a", 1, 0, 40}, {"b", 1, 0, 120}, {"c", 1, 0, 80}});
    BuildView();
    DecorationRoom2D* picture = view->CurrentRoomVisual();
    int presented = 0;
    picture->OnPurchasePresented.Add(this, [&](const std::string&, bool) { ++presented; });

    // The purchases bring 40, 120 and 80. The last leaves the level at 120, where a sum would have
    // reached 240. The 2.2 seconds after each purchase let its fill end before the level is read.
    for (const auto& [id, level] : {std::pair{"a", 40.f}, {"b", 120.f}, {"c", 120.f}}) {
        ASSERT_TRUE(manager->PurchaseDecoration(id));
        Frames(2.2f);
        EXPECT_FLOAT_EQ(Level(), level) << id;
    }
    EXPECT_EQ(presented, 3) << "the third is celebrated although the colour stays";
    EXPECT_FALSE(view->GetCurrentRoomColorFill()->effectsPlayed)
        << "a fill that does not rise plays no colour effects";
}

TEST_F(RoomViewTest, AShownRoomFillsOnceFromGreyToItsLevel) {
    AddRoom("Room01", 1, {{"a", 1, 0, 50}, {"b", 1, 0, 200}, {"c", 1, 0, 255}});
    // The save names b before a, yet the picture lists them in the room's own order. The level
    // aims at 200, the higher of 50 and 200; the 255 of c does not count, as c was not bought.
    WriteFile(RoomFiles::FileOf("Room01"), R"({"isUnlocked": true, "purchasedDecorationIds": ["b", "a"]})");
    BuildView();
    EXPECT_EQ(view->CurrentRoomVisual()->visibleDecorations, (std::vector<std::string>{"a", "b"}));
    // Stopping after one second catches the fill between grey and its end, which shows that it is
    // animated and not set at once.
    Frames(1);
    EXPECT_GT(Level(), 0);
    EXPECT_LT(Level(), 200);
    Frames(1.2f);
    EXPECT_FLOAT_EQ(Level(), 200);
}

TEST_F(RoomViewTest, SwitchingReusesPicturesAndTheSameRoomDoesNothing) {
    AddRoom("Room01", 1, {{"a"}});
    AddRoom("Kitchen", 1, {{"k"}});
    BuildView();
    int changes = 0;
    lumi::Signals::Get<GameSignals::RoomChangedSignal>().AddListener(this, [&] { ++changes; });

    // Room01 is already on show, so asking for it must raise no signal. Going to Kitchen and back
    // then makes exactly two changes and still only two pictures, the hidden one staying in the
    // container as inactive.
    view->SwitchToRoom("Room01");
    EXPECT_EQ(changes, 0);
    view->SwitchToRoom("Kitchen");
    view->SwitchToRoom("Room01");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(RoomSelectionManager::GetSelectedRoomId(), "Room01");
    EXPECT_EQ(view->instantiatedRooms.size(), 2u);
    EXPECT_EQ(view->roomContainer->ChildCount(), 2);
    EXPECT_EQ(view->roomContainer->Child(0)->Name(), "Room_Room01");
    EXPECT_TRUE(view->roomContainer->Child(0)->ActiveSelf());
    EXPECT_FALSE(view->roomContainer->Child(1)->ActiveSelf());
    EXPECT_EQ(indicators->CurrentRoomId(), "Room01");
}

// The next threshold must lie strictly above the current level: 90 goes on to 160 and not to
// itself. From 160 or 200 no threshold is left, so the fill runs to 255.
TEST_F(RoomViewTest, ThresholdFillsGoToTheNextThresholdOrToFull) {
    AddRoom("Room01", 1, {{"a"}});
    BuildView();
    RoomColorFill* fill = view->GetCurrentRoomColorFill();
    for (const auto& [from, expected] :
         {std::pair{90.f, 160.f}, {160.f, 255.f}, {200.f, 255.f}, {0.f, 30.f}}) {
        // Writing the progress directly makes each case independent of where the one before it
        // ended.
        fill->currentProgress = from;
        fill->ColorizeNextObject({30, 90, 160});
        Frames(2.2f);
        EXPECT_FLOAT_EQ(fill->GetCurrentProgress(), expected) << from;
    }
    // Index 9 lies beyond the three thresholds and ends at the last one, 160. The loop left the
    // level at 30, so this is a real rise.
    fill->ColorizeObjectByIndex(9, {30, 90, 160});
    Frames(2.2f);
    EXPECT_FLOAT_EQ(fill->GetCurrentProgress(), 160);
}

TEST_F(RoomViewTest, ARoomLoadedOneByOnePlaysNoDialogueAgain) {
    AddRoom("Room01", 1,
            {{"livingroom_floor", 1, 0, 50, "LivingRoom_Build"},
             {"livingroom_walls", 1, 0, 100, "LivingRoom_Build"}});
    WriteFile(RoomFiles::FileOf("Room01"),
              R"({"isUnlocked": true, "purchasedDecorationIds": ["livingroom_floor", "livingroom_walls"]})");
    int dialogues = 0;
    lumi::Signals::Get<GameSignals::OpenDialogueWindowSignal>().AddListener(
        this, [&](const std::shared_ptr<DialogueWindowProps>&) { ++dialogues; });
    // The view is put together by hand here because animateOnLoad must be set on the picture
    // before Initialize loads the room.
    MakeManager();
    root = scene.CreateObject("Home");
    view = BuildRoomView(*root, *root);
    scene.Step(0);
    view->CurrentRoomVisual()->animateOnLoad = true;
    view->Initialize("Room01");
    Frames(3);
    EXPECT_FLOAT_EQ(Level(), 100);
    EXPECT_EQ(dialogues, 0) << "the decorations were celebrated when they were bought";
}

}  // namespace
