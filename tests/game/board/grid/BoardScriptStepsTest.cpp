/*
 * Runs short text scripts against a live board and checks the steps that address cells by grid
 * position or items by id. Each script plays through the fixture's frame stepping, so drags and
 * merges take their real time. Bad arguments must end in a logged message while the script itself
 * still succeeds.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/board/grid/BoardScriptSteps.h"
#include "tests/game/support/BoardFixture.h"
#include "tests/game/support/ScriptPlay.h"

namespace {

class BoardScript : public board_test::BoardFixture {
protected:
    BoardScript() { BoardScriptSteps::Register(); }
    void Play(const char* text) {
        // A failed ASSERT here returns from Play only; the calling test runs on.
        ASSERT_TRUE(script_test::PlayScript(
            scene, text, board_test::kFrame, [this] { Step(); }, 600));
    }
};

TEST_F(BoardScript, DragsAndTapsCellsByGridPosition) {
    Spawn(a1, {0, 8});
    Spawn(a1, {3, 2});
    Spawn(a3, {6, 0});
    // The wait lets the merge finish first: it selects its own result, which would otherwise
    // replace the selection made by the tap.
    Play("drag-cell 0 8 3 2\nwait 0.6\ntap-cell 6 0");
    EXPECT_EQ(manager->GetItem({3, 2})->GetItemData(), &a2);
    EXPECT_TRUE(manager->IsPositionEmpty({0, 8}));
    EXPECT_EQ(manager->SelectedSlot(), manager->GetSlot({6, 0}));
}

TEST_F(BoardScript, ACellOffTheBoardIsSkippedWithAnError) {
    lumi::LogCapture capture;
    // Columns run from 0 to 6, so 7 is off the board; a missing number or a fraction gets the
    // usage text instead.
    Play("tap-cell 7 0\ndrag-cell 0 0 1\ntap-cell 1.5 2");
    EXPECT_TRUE(capture.Contains(lumi::LogLevel::Error, "no board cell at (7, 0)"));
    EXPECT_TRUE(capture.Contains("drag-cell X1 Y1 X2 Y2 [FRAMES]"));
    EXPECT_TRUE(capture.Contains("tap-cell X Y"));
}

TEST_F(BoardScript, ItemsAreFoundByTheirIdWhereverTheyLie) {
    Spawn(a1, {5, 1});
    Spawn(a1, {2, 7});
    Spawn(a3, {4, 4});
    // Column order puts (2, 7) before (5, 1), so the item in column 2 is dragged and the result
    // lands in column 5.
    Play("merge-item a_1\nwait 0.6\ntap-item a_3");
    EXPECT_EQ(manager->GetItem({5, 1})->GetItemData(), &a2) << "the first in column order is dragged";
    EXPECT_TRUE(manager->IsPositionEmpty({2, 7}));
    EXPECT_EQ(manager->SelectedSlot(), manager->GetSlot({4, 4}));

    lumi::LogCapture capture;
    Play("merge-item a_3\ntap-item b_1");
    EXPECT_TRUE(capture.Contains(lumi::LogLevel::Error, "no two a_3 on the board merge"));
    EXPECT_TRUE(capture.Contains(lumi::LogLevel::Error, "no b_1 on the board"));
}

}  // namespace
