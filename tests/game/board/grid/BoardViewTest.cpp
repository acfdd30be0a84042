/*
 * Checks how the board view builds its 7 by 9 grid of cells, how it is reset and built again, and
 * how it turns screen points into grid positions. The first tests cover naming, colours, layout
 * and the life cycle of Initialize and ResetBoard. The mapping tests measure the laid-out cells
 * first and derive their points from them, so they hold for the cell size in use.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "tests/game/support/BoardFixture.h"

namespace {

using lumi::Rect;
using lumi::Vec2;

using BoardGrid = board_test::BoardFixture;

TEST_F(BoardGrid, BuildsSixtyThreeNamedCheckerCells) {
    EXPECT_EQ(view->GetSlotCount(), 63);
    EXPECT_EQ(view->GetObject().ChildCount(), 63);
    EXPECT_EQ(view->GetObject().Child(0)->Name(), "Slot_0_0");
    EXPECT_EQ(view->GetObject().Child(1)->Name(), "Slot_1_0");
    // Children are created row by row: cell (x, y) is child y * 7 + x, so (6, 8) is 8 * 7 + 6 =
    // 62.
    EXPECT_EQ(view->GetObject().Child(62)->Name(), "Slot_6_8");
    // A cell is light when x + y is even: (0, 0) and (1, 1) are light, (1, 0) is dark.
    EXPECT_EQ(view->GetSlot({0, 0})->NormalColor(), view->_light);
    EXPECT_EQ(view->GetSlot({1, 0})->NormalColor(), view->_dark);
    EXPECT_EQ(view->GetSlot({1, 1})->NormalColor(), view->_light);
    EXPECT_EQ(view->GetSlot({1, 0})->background->GetColor(), view->_dark);
    // One step past the right, bottom and left sides; the lookup gives null for these rather than
    // a neighbouring cell.
    EXPECT_EQ(view->GetSlot({7, 0}), nullptr);
    EXPECT_EQ(view->GetSlot({0, 9}), nullptr);
    EXPECT_EQ(view->GetSlot({-1, 3}), nullptr);
    EXPECT_TRUE(view->IsPositionValid({6, 8}));
}

TEST_F(BoardGrid, CellsFillTheBoardWithTheirGapsAndFitTheScreen) {
    const Rect board = view->Rect().WorldRect();
    EXPECT_GE(board.x, 0);
    EXPECT_LE(board.x + board.width, 720);
    const Rect first = view->GetSlot({0, 0})->Rect().WorldRect();
    const Rect last = view->GetSlot({6, 8})->Rect().WorldRect();
    // The outer cells lie flush with the board's edges, so gaps occur only between cells.
    EXPECT_NEAR(first.x, board.x, 1e-3f);
    EXPECT_NEAR(first.y + first.height, board.y + board.height, 1e-3f) << "row 0 is the top row";
    EXPECT_NEAR(last.x + last.width, board.x + board.width, 1e-3f);
    EXPECT_NEAR(last.y, board.y, 1e-3f);
    EXPECT_NEAR(first.width, first.height, 1e-3f) << "square cells";
    EXPECT_LT(board.y + board.height, 1280 - 200) << "room above for the status bar and orders";
}

TEST_F(BoardGrid, ASecondInitializeOnlyWarns) {
    Spawn(a1, {2, 2});
    lumi::LogCapture capture;
    // The repeated call must leave the running board alone, which the item still in its cell
    // shows.
    view->Initialize(manager);
    EXPECT_TRUE(capture.Contains(lumi::LogLevel::Warning, "BoardView already initialized!"));
    EXPECT_NE(manager->GetItem({2, 2}), nullptr);
}

TEST_F(BoardGrid, ResetAndInitializeBuildsAFreshGrid) {
    Spawn(a1, {2, 2});
    view->ResetBoard();
    // Between the reset and the next Initialize there are no slots, so even a valid position gives
    // null.
    EXPECT_EQ(view->GetSlot({2, 2}), nullptr);
    view->Initialize(manager);
    Step();
    // Still 63 and not 126: the old cells are gone and not merely joined by new ones.
    EXPECT_EQ(view->GetObject().ChildCount(), 63);
    EXPECT_TRUE(manager->IsPositionEmpty({2, 2}));
}

TEST_F(BoardGrid, ANewPlayersBoardIsLaidOutATenthOfASecondLater) {
    view->ResetBoard();
    int layouts = 0;
    // The callback is set before Initialize, which schedules it rather than calling it at once;
    // the five frames stepped first must stay under the delay.
    view->boardInitializer = [&layouts](BoardManager&) { ++layouts; };
    view->Initialize(manager);
    Step(5);
    EXPECT_EQ(layouts, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(layouts, 1);
}

// Where a screen point lands: each cell owns its rectangle and half of each gap beside it; the
// board's right and top edges belong to the last column and the first row.
class GridMapping : public board_test::BoardFixture {
protected:
    Rect Cell(GridPos position) const { return view->GetSlot(position)->Rect().WorldRect(); }
    GridPos At(Vec2 point) const { return view->GetGridPosition(point); }
};

TEST_F(GridMapping, EveryCellCentreMapsToItsCell) {
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 9; ++y)
            EXPECT_EQ(At(CellCentre({x, y})), (GridPos{x, y}));
    }
}

TEST_F(GridMapping, CellEdgesAndGaps) {
    const Rect c00 = Cell({0, 0}), c10 = Cell({1, 0}), c01 = Cell({0, 1}), c68 = Cell({6, 8});
    const Rect board = view->Rect().WorldRect();
    // Half way between the right edge of column 0 and the left edge of column 1.
    const float gapMiddleX = (c00.x + c00.width + c10.x) / 2;
    // Rows run downwards while y runs upwards, so this gap lies between the bottom of row 0 and
    // the top of row 1.
    const float gapMiddleY = (c00.y + c01.y + c01.height) / 2;
    const float midY = c00.Center().y;
    // The exact middle of a column gap goes to the right-hand cell. Points off the board are
    // clamped on each axis by itself: x = -500 gives column 0 while y still picks the row, and
    // (5000, 5000) gives (6, 0).
    struct Case {
        const char* name;
        Vec2 point;
        GridPos cell;
    } cases[] = {
        {"right edge of the first cell", {c00.x + c00.width, midY}, {0, 0}},
        {"just before the middle of the gap", {gapMiddleX - 0.01f, midY}, {0, 0}},
        {"the middle of the gap", {gapMiddleX, midY}, {1, 0}},
        {"left edge of the second cell", {c10.x, midY}, {1, 0}},
        {"bottom edge of the first row", {c00.Center().x, c00.y}, {0, 0}},
        {"just below the middle of the row gap", {c00.Center().x, gapMiddleY - 0.01f}, {0, 1}},
        {"bottom-left corner of the board", {board.x, board.y}, {0, 8}},
        {"top-right corner of the board", {board.x + board.width, board.y + board.height}, {6, 0}},
        {"far left at mid height", {-500, c00.Center().y - 4 * (c00.height + 6)}, {0, 4}},
        {"far below", {c68.Center().x, -300}, {6, 8}},
        {"far above and right", {5000, 5000}, {6, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(At(c.point), c.cell) << c.name;
}

TEST_F(GridMapping, FollowsTheCellsWhenTheGapsChange) {
    view->ResetBoard();
    // The spacing is changed while no cells exist, so the next Initialize lays them out with it.
    view->GetObject().GetComponent<lumi::GridLayoutGroup>()->SetSpacing({20, 2});
    view->Initialize(manager);
    const Rect c10 = Cell({1, 0}), c20 = Cell({2, 0});
    // Half of the 20-unit gap is 10, so 9.9 past column 1 still belongs to it and 9.9 before
    // column 2 already belongs to that one.
    EXPECT_EQ(At({c10.x + c10.width + 9.9f, c10.Center().y}), (GridPos{1, 0}));
    EXPECT_EQ(At({c20.x - 9.9f, c10.Center().y}), (GridPos{2, 0}));
    for (int x = 0; x < 7; ++x)
        EXPECT_EQ(At(CellCentre({x, 3})), (GridPos{x, 3}));
}

}  // namespace
