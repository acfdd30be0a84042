/*
 * Lays out starting boards with SimpleBoardInitializer and checks which cells the items take and
 * which effects they carry. A test fills the unlock level groups or welcome prizes, runs the
 * layout and reads the result back from the board manager or the prize queue. Placement is mostly
 * compared as sorted distances from the empty cell, so it doesn't matter which of several equally
 * distant cells was chosen.
 */
#include "game/board/firstboard/SimpleBoardInitializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/board/grid/BoardSlot.h"
#include "game/effects/dust/DustCoverEffect.h"
#include "game/effects/dust/DustCoverEffectConfig.h"
#include "game/effects/dust/DustEffect.h"
#include "game/effects/dust/DustEffectConfig.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "game/storage/prizes/PrizeQueueTemplate.h"
#include "tests/game/support/BoardFixture.h"

using lumi::LogCapture;
using lumi::LogLevel;

namespace {

// The default 7 x 9 board with its empty cell at (3, 4), a prize stack and the dust configs.
class SimpleBoardInitializerTest : public board_test::BoardFixture {
protected:
    SimpleBoardInitializerTest() {
        dust.effectName = "Dust";
        cover.effectName = "DustCover";
        // The prize queue is built before any layout, because the welcome prizes go on it and a
        // test reads them through PrizeQueue::Instance().
        PrizeQueueTemplate::Build(*canvas);
        initializer = view->GetObject().AddComponent<SimpleBoardInitializer>();
        initializer->dustConfig = &dust;
        initializer->dustCoverConfig = &cover;
    }

    void Group(int level, std::vector<ItemData*> items, bool dusty = true) {
        initializer->unlockLevelGroups.push_back({level, std::move(items), dusty});
    }
    std::vector<ItemData*> Copies(ItemData& item, int count) { return std::vector<ItemData*>(count, &item); }
    // Initialize works out the available cells and has to come before the placing. Groups, prizes
    // and configs must be set before this is called.
    void LayOut() {
        initializer->Initialize(manager);
        initializer->SetupInitialBoard();
        Step();
    }
    // The cells holding the item, x outer and y inner.
    std::vector<GridPos> CellsOf(const ItemData& item) const {
        std::vector<GridPos> cells;
        for (ItemControllerBase* placed : manager->GetAllItems()) {
            if (placed->GetItemData() == &item)
                cells.push_back(placed->GetBoardPosition());
        }
        return cells;
    }
    int Distance(GridPos cell) const { return initializer->GetDistanceFromCenter(cell); }
    std::vector<int> Distances(const ItemData& item) const {
        std::vector<int> distances;
        for (GridPos cell : CellsOf(item))
            distances.push_back(Distance(cell));
        std::sort(distances.begin(), distances.end());
        return distances;
    }

    DustEffectConfig dust;
    DustCoverEffectConfig cover;
    SimpleBoardInitializer* initializer = nullptr;
};

TEST_F(SimpleBoardInitializerTest, TheMapsHoldEveryCellOutsideTheEmptyBlockByDistance) {
    initializer->Initialize(manager);
    // The board has 7 * 9 = 63 cells, and the 3 x 3 block around (3, 4) takes 9 of them.
    EXPECT_EQ(initializer->AvailablePositions().size(), 54u);
    std::map<int, size_t> sizes;
    for (const auto& [distance, cells] : initializer->PositionsByDistance())
        sizes[distance] = cells.size();
    // Distance is the steps along x plus those along y. Eight cells lie 2 steps from (3, 4), but
    // the four diagonal ones, such as (2, 3), belong to the block, so 4 remain. The corners are 3
    // + 4 = 7 away.
    EXPECT_EQ(sizes, (std::map<int, size_t>{{2, 4}, {3, 12}, {4, 14}, {5, 12}, {6, 8}, {7, 4}}));
}

TEST_F(SimpleBoardInitializerTest, MinimumDistancesGrowWithTheUnlockLevel) {
    // Pairs of level and expected distance at the edges of each band: level 4 still gives 1, level
    // 5 gives 2. Levels below 1 give 0, and 40 gives no more than 16 does.
    const std::vector<std::pair<int, int>> table = {{-3, 0}, {1, 0},  {2, 1},  {4, 1},  {5, 2},  {7, 2},
                                                    {8, 3},  {11, 3}, {12, 4}, {15, 4}, {16, 5}, {40, 5}};
    for (const auto& [level, distance] : table)
        EXPECT_EQ(SimpleBoardInitializer::GetMinDistanceForLevel(level), distance) << "level " << level;
}

TEST_F(SimpleBoardInitializerTest, TheEmptyCellAndItsNeighboursStayFree) {
    Group(1, Copies(a1, 54));
    LayOut();
    EXPECT_EQ(manager->GetAllItems().size(), 54u);
    for (int x = 2; x <= 4; ++x) {
        for (int y = 3; y <= 5; ++y)
            EXPECT_FALSE(manager->GetItemAtPosition({x, y})) << GridPos{x, y}.ToString();
    }
}

TEST_F(SimpleBoardInitializerTest, AFirstGroupTakesTheNearestCellsFirst) {
    Group(1, Copies(a1, 5), false);
    LayOut();
    std::vector<GridPos> cells = CellsOf(a1);
    ASSERT_EQ(cells.size(), 5u);
    std::vector<GridPos> nearest;
    for (GridPos cell : cells) {
        if (Distance(cell) == 2)
            nearest.push_back(cell);
    }
    // Listed in the x-then-y order in which CellsOf returns them, so the vectors compare directly.
    // The fifth item has to move out to distance 3.
    const std::vector<GridPos> ring = {{1, 4}, {3, 2}, {3, 6}, {5, 4}};
    EXPECT_EQ(nearest, ring);
    EXPECT_EQ(Distances(a1), (std::vector<int>{2, 2, 2, 2, 3}));
}

TEST_F(SimpleBoardInitializerTest, AHighGroupStartsFurtherOutAndLeavesNearerCellsFree) {
    Group(1, Copies(a1, 2), false);
    // Level 8 has a minimum distance of 3, so these items pass over the two cells of distance 2
    // that the first group left.
    Group(8, Copies(a2, 3), false);
    LayOut();
    EXPECT_EQ(Distances(a1), (std::vector<int>{2, 2}));
    EXPECT_EQ(Distances(a2), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(manager->GetAllItems().size(), 5u) << "two distance-2 cells stay empty";
}

TEST_F(SimpleBoardInitializerTest, GroupsArePlacedByLevelAndEqualLevelsInTheirOrder) {
    // Level 3 has a minimum distance of 1, which holds nothing back, as the nearest available
    // cells are at 2. Distance 3 has 12 cells: seven go to a2 and five to a3, whose last three
    // items land on distance 4.
    Group(3, Copies(a2, 10), false);  // the three free cells of distance 2 and seven of distance 3
    Group(1, Copies(a1, 1), false);   // placed first, whatever its place in the list
    Group(3, Copies(a3, 8), false);   // the rest of distance 3, then distance 4
    LayOut();
    EXPECT_EQ(Distances(a1), (std::vector<int>{2}));
    EXPECT_EQ(Distances(a2), (std::vector<int>{2, 2, 2, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(Distances(a3), (std::vector<int>{3, 3, 3, 3, 3, 4, 4, 4}));
}

TEST_F(SimpleBoardInitializerTest, EmptyEntriesTakeNoCell) {
    // Four cells have distance 2. If the null entries used up cells, the last two items would be
    // pushed out to distance 3.
    Group(1, {&a1, nullptr, &a1, nullptr, &a1, &a1}, false);
    LayOut();
    EXPECT_EQ(Distances(a1), (std::vector<int>{2, 2, 2, 2}));
}

// Dust goes on dusty groups, and from the cover level on a cover as well.
struct DustCase {
    const char* name;
    int level;
    bool dusty;
    bool dust;
    bool cover;
};
void PrintTo(const DustCase& c, std::ostream* os) {
    *os << c.name;
}

class DustRulesTest : public SimpleBoardInitializerTest, public ::testing::WithParamInterface<DustCase> {};

TEST_P(DustRulesTest, GiveEachItemItsEffects) {
    Group(GetParam().level, Copies(a1, 2), GetParam().dusty);
    LayOut();
    for (ItemControllerBase* item : manager->GetAllItems()) {
        EXPECT_EQ(item->HasEffect<DustEffect>(), GetParam().dust);
        EXPECT_EQ(item->HasEffect<DustCoverEffect>(), GetParam().cover);
        // The first board's covers keep their items out of the order counts.
        if (const auto* cover = item->GetEffect<DustCoverEffect>())
            EXPECT_TRUE(cover->excludeFromInventory);
    }
}

// Levels 1 and 2 sit on either side of the cover level; the clean group shows that a high level
// alone brings no cover.
INSTANTIATE_TEST_SUITE_P(Groups, DustRulesTest,
                         ::testing::Values(DustCase{"DustyLevelOne", 1, true, true, false},
                                           DustCase{"DustyLevelTwo", 2, true, true, true},
                                           DustCase{"DustyLevelNine", 9, true, true, true},
                                           DustCase{"CleanLevelNine", 9, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimpleBoardInitializerTest, WithoutADustConfigNoGroupIsDustyOrCovered) {
    // The cover config is still set and the group is dusty at level 5, so this shows that covers
    // need the dust config too.
    initializer->dustConfig = nullptr;
    Group(5, Copies(a1, 2));
    LayOut();
    for (ItemControllerBase* item : manager->GetAllItems())
        EXPECT_TRUE(item->GetAllEffects().empty());
}

TEST_F(SimpleBoardInitializerTest, WhenTheCellsRunOutTheRestWaitWithAWarning) {
    // Levels 1 to 6 use 48 cells, level 7 gets the last 6 for its 8 items, and level 8 finds none,
    // which gives the two different warnings.
    for (int level = 1; level <= 8; ++level)
        Group(level, Copies(a1, level == 8 ? 4 : 8), false);  // 60 items
    LogCapture log;
    LayOut();
    EXPECT_EQ(manager->GetAllItems().size(), 54u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Not enough positions for all items in level 7"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No available positions for unlock level 8"));
    EXPECT_TRUE(log.Contains("Placed items in 54 positions out of 54 available"));
}

TEST_F(SimpleBoardInitializerTest, WelcomePrizesGoOnTheStackInOrderWithTheLastOnTop) {
    // The null entry is skipped. Having no groups brings a warning, but the prizes are still
    // stacked, and index 0 is the top.
    initializer->welcomePrizes = {&a1, nullptr, &b1, &a3};
    LogCapture log;
    LayOut();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No unlock level groups configured!"));
    const std::vector<PrizeQueueItem> prizes = PrizeQueue::Instance()->GetPrizeStackData();
    ASSERT_EQ(prizes.size(), 3u);
    EXPECT_EQ(prizes[0].itemData, &a3);
    EXPECT_EQ(prizes[1].itemData, &b1);
    EXPECT_EQ(prizes[2].itemData, &a1);
    for (const PrizeQueueItem& prize : prizes) {
        EXPECT_EQ(prize.quantity, 1);
        EXPECT_EQ(prize.sourceDescription, "Welcome Gift");
    }
}

TEST_F(SimpleBoardInitializerTest, SettingsAreCheckedIntoRange) {
    initializer->boardWidth = 0;
    // With the width raised to 1, column 0 is the only one left, so -2 becomes 0. The height is
    // still 9, so 40 becomes the last row, 8.
    initializer->emptySlotPosition = {-2, 40};
    Group(-1, {&a1});
    initializer->ValidateSettings();
    EXPECT_EQ(initializer->boardWidth, 1);
    EXPECT_EQ(initializer->emptySlotPosition, (GridPos{0, 8}));
    EXPECT_EQ(initializer->unlockLevelGroups[0].unlockLevel, 1);
}

TEST_F(SimpleBoardInitializerTest, ClearingAllDustTakesDustAndCoversOff) {
    Group(3, Copies(a1, 3));
    LayOut();
    ASSERT_EQ(initializer->GetDustedItemPositions().size(), 3u);
    initializer->DebugClearAllDust();
    // The positions are read again only after a second of frames, which gives the removal time to
    // finish.
    StepSeconds(1);
    EXPECT_TRUE(initializer->GetDustedItemPositions().empty());
}

}  // namespace
