/*
 * Checks the search for free cells in rings around a start cell, where a ring holds the cells at
 * one Manhattan distance. The tests fix the order inside a ring, the radius at which the search
 * gives up, and that a random pick keeps to the nearest ring with a free cell.
 */
#include "game/board/grid/BoardRings.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/game/support/BoardFixture.h"

namespace {

class BoardRingsTest : public board_test::BoardFixture {
protected:
    void FillExcept(const std::vector<GridPos>& keepFree) {
        for (GridPos cell : manager->GetAllEmptyPositions()) {
            if (std::find(keepFree.begin(), keepFree.end(), cell) == keepFree.end())
                manager->SpawnItem(&a3, cell);
        }
    }
};

TEST_F(BoardRingsTest, TheFirstRingRunsLeftAboveBelowRight) {
    EXPECT_EQ(BoardRings::FreeCellsAt(*manager, {3, 4}, 1),
              (std::vector<GridPos>{{2, 4}, {3, 3}, {3, 5}, {4, 4}}));
    EXPECT_EQ(BoardRings::FreeCellsAt(*manager, {0, 0}, 1), (std::vector<GridPos>{{0, 1}, {1, 0}}))
        << "cells off the board are left out";
    // The start cell is empty too but is not offered; the first cell of ring 1 wins.
    EXPECT_EQ(BoardRings::NearestFree(*manager, {3, 4}), (GridPos{2, 4}));
}

TEST_F(BoardRingsTest, TheRingsEndAtTheLongerSideOfTheBoard) {
    EXPECT_EQ(BoardRings::MaxDistance(*manager), 9);
    // (6, 3) is 6 + 3 = 9 steps from the corner, on the last ring searched; (6, 8) lies beyond it.
    FillExcept({{6, 3}, {6, 8}});
    EXPECT_EQ(BoardRings::NearestFree(*manager, {0, 0}), (GridPos{6, 3}));
    EXPECT_EQ(BoardRings::RandomNearestFree(*manager, {0, 0}), (GridPos{6, 3}));
    manager->SpawnItem(&a3, {6, 3});
    EXPECT_EQ(BoardRings::NearestFree(*manager, {0, 0}), std::nullopt) << "the far corner is 14 away";
    EXPECT_EQ(BoardRings::RandomNearestFree(*manager, {0, 0}), std::nullopt);
}

TEST_F(BoardRingsTest, ARandomPickStaysInTheNearestRingThatHasAFreeCell) {
    // (6, 6) is 4 + 5 = 9 steps from (2, 1), still within reach, so it would turn up if the pick
    // were not held to ring 1.
    FillExcept({{1, 1}, {3, 1}, {6, 6}});
    std::set<int> columns;
    for (int i = 0; i < 20; ++i) {
        const std::optional<GridPos> cell = BoardRings::RandomNearestFree(*manager, {2, 1});
        ASSERT_TRUE((cell == GridPos{1, 1} || cell == GridPos{3, 1})) << cell->ToString();
        columns.insert(cell->x);
    }
    EXPECT_EQ(columns, (std::set<int>{1, 3})) << "both are drawn";
}

}  // namespace
