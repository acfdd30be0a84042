/*
 * Checks the two kinds of item that block a board cell: a locked slot that only tells its required
 * level, and an obstacle that is cleared by repeated presses. Each fixture fills in its item data,
 * spawns it at a fixed cell and keeps the typed view; the tests then send pointer input through
 * the board and look at the view, the grid and the logged signals. Neither item may be dragged
 * away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBase.h"
#include "game/board/grid/BoardSlot.h"
#include "game/board/items/LockedSlotItemData.h"
#include "game/board/items/ObstacleItemData.h"
#include "game/board/views/LockedSlotItemController.h"
#include "game/board/views/ObstacleItemController.h"
#include "tests/game/support/BoardFixture.h"

namespace {

using board_test::SignalLog;

class LockedCellTest : public board_test::BoardFixture {
protected:
    LockedCellTest() {
        locked.itemId = locked.itemName = "locked_cell_5";
        locked.icon = "emoji:🗃️";
        locked.requiredPlayerLevel = 5;
        locked.OnLoaded();
        // The cast gives null when the spawned view is of another class, which the first test
        // asserts before using it.
        view = dynamic_cast<LockedSlotItemController*>(Spawn(locked, cell));
    }
    LockedSlotItemData locked;
    const GridPos cell{2, 2};
    LockedSlotItemController* view = nullptr;
};

TEST_F(LockedCellTest, ShowsItsLevelUnderALockAtReducedOpacity) {
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->levelRequirementText->GetText(), "سطح 5");
    EXPECT_TRUE(view->lockOverlay->ActiveSelf());
    // The fade sits on the image alone. On the canvas group it would dim the lock and the level
    // text as well.
    EXPECT_FLOAT_EQ(view->ItemImage()->Alpha(), 0.7f);
    EXPECT_FLOAT_EQ(view->ItemCanvas()->Alpha(), 1) << "the lock and level stay clear";
    EXPECT_EQ(manager->GetSlot(cell)->background->GetColor(), manager->GetSlot(cell)->lockedColor);
}

TEST_F(LockedCellTest, ATapFlashesRedAndShakesWithoutSelecting) {
    SignalLog log;
    lumi::LogCapture capture;
    Tap(CellCentre(cell));
    EXPECT_TRUE(capture.Contains("Unlocks at level 5"));
    EXPECT_TRUE(log.Only({"ItemSelected"}).empty());
    // The first sample falls inside the flash, the second 0.65 s after the tap, when the colour,
    // its 0.7 opacity and the position must all be back.
    StepSeconds(0.15f);
    const lumi::Color flash = view->ItemImage()->GetColor();
    EXPECT_GT(flash.r, flash.g) << "red at the flash's height";
    StepSeconds(0.5f);
    EXPECT_EQ(view->ItemImage()->GetColor(), (lumi::Color{1, 1, 1, 0.7f}));
    EXPECT_EQ(view->Rect().LocalPosition(), lumi::Vec2(0, 0));
}

TEST_F(LockedCellTest, NeitherDragsNorTakesAMerge) {
    // The target cell is empty, so an ordinary item would move there; the later checks ask for the
    // merge both from the item and from the board.
    Drag(CellCentre(cell), CellCentre({5, 5}));
    StepSeconds(0.4f);
    EXPECT_EQ(manager->GetItem(cell), view);
    EXPECT_EQ(manager->GetItem({5, 5}), nullptr);

    ItemControllerBase* item = Spawn(a1, {0, 0});
    EXPECT_FALSE(item->CanMergeWith(*view));
    EXPECT_FALSE(manager->TryMergeItems({0, 0}, cell));
}

// An obstacle at (4, 4) that leaves a1 behind.
class ObstacleTest : public board_test::BoardFixture {
protected:
    ObstacleTest() {
        obstacle.itemId = obstacle.itemName = "boulder";
        obstacle.icon = "emoji:🪨";
        obstacle.rewardWhenCleared = &a1;
        view = dynamic_cast<ObstacleItemController*>(Spawn(obstacle, cell));
    }
    // Down and up each get their own frame at the same point, so the press has no movement that
    // could make it a drag.
    void Press() {
        Events().PointerDown(CellCentre(cell));
        Step();
        Events().PointerUp(CellCentre(cell));
        Step();
    }
    ObstacleItemData obstacle;
    const GridPos cell{4, 4};
    ObstacleItemController* view = nullptr;
};

TEST_F(ObstacleTest, TheThirdPressClearsItAndItsRewardTakesTheCell) {
    ASSERT_NE(view, nullptr);
    Press();
    Press();
    // Time for the press animation to end: after two presses the obstacle is still there and back
    // at unit scale.
    StepSeconds(0.5f);
    EXPECT_EQ(manager->GetItem(cell), view);
    EXPECT_EQ(view->Rect().LocalScale(), lumi::Vec2(1, 1));

    SignalLog log;
    Press();
    // A fourth press while the obstacle goes must not clear it twice; exactly one ItemPlaced is
    // expected for the reward.
    Press();  // during the removal
    StepSeconds(0.5f);
    ItemControllerBase* reward = manager->GetItem(cell);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->GetItemData(), &a1);
    EXPECT_EQ(log.Only({"ItemPlaced"}), std::vector<std::string>{"ItemPlaced((4, 4), a_1)"});
    EXPECT_TRUE(log.Only({"GeneratorUsed"}).empty()) << "a reward costs no energy";
}

TEST_F(ObstacleTest, WithoutARewardItLeavesItsCellEmpty) {
    // The obstacle is already spawned, so this takes effect because the reward is read from the
    // data when it is cleared.
    obstacle.rewardWhenCleared = nullptr;
    for (int i = 0; i < 3; ++i)
        Press();
    StepSeconds(0.5f);
    EXPECT_TRUE(manager->IsPositionEmpty(cell));
}

TEST_F(ObstacleTest, CannotBeDragged) {
    Drag(CellCentre(cell), CellCentre({0, 0}));
    StepSeconds(0.4f);
    EXPECT_EQ(manager->GetItem(cell), view);
}

}  // namespace
