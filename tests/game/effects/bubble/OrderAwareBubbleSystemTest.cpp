/*
 * Checks when a merge yields a bubble and which item the bubble holds. A merge counter kept in the
 * settings drives the first question, through a cooldown, a rising chance and a count at which no
 * roll is needed. The second looks at what the active orders still miss and falls back to the next
 * level of the merged item. The fixture writes item chains to disk and loads them into the shared
 * item database, which the spawner's results point into.
 */
#include "game/effects/bubble/OrderAwareBubbleSystem.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/Settings.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/effects/bubble/BubbleSystemSettings.h"
#include "tests/game/orders/OrderSideFixture.h"

namespace {

using lumi::LogCapture;
using lumi::LogLevel;
using order_test::OrderJson;

// A chain c1 .. c10, a short chain d5 -> d6 beside it and a lone e6, all in the item database;
// orders at level 1 for the board beside them.
class BubbleSpawnerTest : public order_test::OrderSideFixture {
protected:
    BubbleSpawnerTest() {
        std::string items = "[";
        // Each entry names the following one as its next level, and c_10 names none, which makes
        // it the end of the chain. The comma after each entry is right because D5 always follows.
        for (int level = 1; level <= 10; ++level) {
            items += Item("C" + std::to_string(level), "c_" + std::to_string(level), level,
                          level < 10 ? "C" + std::to_string(level + 1) : "") +
                     ",";
        }
        items += Item("D5", "d_5", 5, "D6") + "," + Item("D6", "d_6", 6, "") + "," + Item("E6", "e_6", 6, "");
        order_test::OrderFiles::Write(lumi::Resources::AssetsRoot() / "Data" / "Items" / "Chains.json",
                                      items + "]");
        // The database is shared between tests, so the old content is dropped and the file just
        // written is read. The destructor drops it again.
        ItemDatabase::ResetForTests();
        ItemDatabase::Initialize();
    }
    ~BubbleSpawnerTest() override { ItemDatabase::ResetForTests(); }

    // An empty next leaves the whole member out. The closing brace stands outside the condition,
    // so the object is complete either way.
    static std::string Item(const std::string& asset, const std::string& id, int level,
                            const std::string& next) {
        return R"({"asset": ")" + asset + R"(", "kind": "ItemData", "itemId": ")" + id +
               R"(", "itemName": ")" + id + R"(", "level": )" + std::to_string(level) +
               (next.empty() ? "" : R"(, "nextLevelItem": ")" + next + "\"") + "}";
    }
    static ItemData* Item(const std::string& id) { return ItemDatabase::GetItem(id); }
    // The spawner with the counter standing at `merges` (already counted).
    OrderAwareBubbleSystem SpawnerAt(int merges) {
        // The constructor takes its counter from the settings, so the value has to be stored
        // before the spawner is made.
        lumi::Settings::SetInt(OrderAwareBubbleSystem::PITY_KEY, merges);
        return OrderAwareBubbleSystem(&settings);
    }
    void PlaceOnBoard(const std::string& id, int copies) {
        // The empty cells are asked for again for every copy, as the one before has just filled
        // the first of them.
        for (int i = 0; i < copies; ++i)
            manager->SpawnItem(Item(id), manager->GetAllEmptyPositions().front());
    }

    lumi::test::TempDataFolder data;
    BubbleSystemSettings settings;
};

// The chance at a counter, for a merged level.
struct ChanceCase {
    int level;
    int counter;
    float chance;
};
void PrintTo(const ChanceCase& c, std::ostream* os) {
    *os << "level " << c.level << " at " << c.counter;
}

class BubbleChanceTest : public BubbleSpawnerTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(BubbleChanceTest, RampsFromTheBaseChanceAtSeventyPercentOfThePityCountToCertainty) {
    OrderAwareBubbleSystem spawner = SpawnerAt(GetParam().counter);
    EXPECT_NEAR(spawner.GetChance(*Item("c_" + std::to_string(GetParam().level))), GetParam().chance, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Defaults, BubbleChanceTest,
                         ::testing::Values(ChanceCase{5, 0, 0.04f}, ChanceCase{5, 17, 0.04f},
                                           ChanceCase{5, 18, 0.104f}, ChanceCase{5, 20, 0.36f},
                                           ChanceCase{5, 24, 0.872f}, ChanceCase{5, 30, 1.0f},
                                           ChanceCase{7, 17, 0.12f}, ChanceCase{7, 18, 0.1787f},
                                           ChanceCase{7, 20, 0.4133f}, ChanceCase{9, 24, 0.8827f}));

// A chance of 1 leaves the cooldown as the only thing that can refuse. The seven refused merges
// still count, and the eighth gives the bubble and sets the counter to 0, in memory and in the
// settings.
TEST_F(BubbleSpawnerTest, TheCooldownHoldsOffEvenASureRollUntilTheEighthMerge) {
    settings.midLevelChance = 1;
    OrderAwareBubbleSystem spawner = SpawnerAt(0);
    for (int merge = 1; merge <= 7; ++merge)
        EXPECT_EQ(spawner.EvaluateMerge(Item("c_5")), nullptr) << merge;
    EXPECT_EQ(spawner.EvaluateMerge(Item("c_5")), Item("c_6")) << "no order: the next level, of level 6";
    EXPECT_EQ(spawner.MergesSinceLastBubble(), 0);
    EXPECT_EQ(lumi::Settings::GetInt(OrderAwareBubbleSystem::PITY_KEY), 0);
}

// A chance of 0 means no roll can win. Six merges of level 3 take the counter from 20 to 26, past
// the point of certainty, without a bubble. The first merge of level 4 then gets one at once.
TEST_F(BubbleSpawnerTest, LowMergesOnlyCountAndThePityCountDecidesWithoutARoll) {
    settings.midLevelChance = 0;
    OrderAwareBubbleSystem spawner = SpawnerAt(20);
    for (int merge = 0; merge < 6; ++merge)
        EXPECT_EQ(spawner.EvaluateMerge(Item("c_3")), nullptr);
    EXPECT_EQ(spawner.MergesSinceLastBubble(), 26);
    EXPECT_EQ(OrderAwareBubbleSystem(&settings).MergesSinceLastBubble(), 26) << "kept across a restart";
    EXPECT_EQ(spawner.EvaluateMerge(Item("c_4")), Item("c_5"));
}

// The counter of 30 makes the bubble certain, so a null result can only come from the choice of
// item.
TEST_F(BubbleSpawnerTest, ADecisionWithoutASuitableItemStillStartsTheCountAgain) {
    OrderAwareBubbleSystem spawner = SpawnerAt(30);
    LogCapture log;
    EXPECT_EQ(spawner.EvaluateMerge(Item("c_10")), nullptr) << "the chain's end has no next level";
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "[Bubble] No suitable bubble item found \u2014 skipping bubble"));
    EXPECT_EQ(spawner.MergesSinceLastBubble(), 0);
}

// What a bubble holds after a merge, with the orders of the case active.
struct PickCase {
    const char* name;
    std::vector<std::pair<std::string, int>> orders;  // an order for each: item id, copies
    std::vector<std::string> onBoard;
    // Steps down the chain from the item an order misses; 0 aims at that item itself.
    int levelsBelow;
    std::string merged;
    std::string picked;  // "" for none
};
void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

class BubblePickTest : public BubbleSpawnerTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(BubblePickTest, LeadsToWhatAnActiveOrderStillMisses) {
    std::vector<std::string> orders;
    for (size_t i = 0; i < GetParam().orders.size(); ++i) {
        const auto& [id, copies] = GetParam().orders[i];
        orders.push_back(OrderJson("o" + std::to_string(i), "c", 1, id, copies));
    }
    // The board and its orders have to stand before items are placed, since what lies on the board
    // decides which orders still miss something.
    StartAt(1, orders);
    for (const std::string& id : GetParam().onBoard)
        PlaceOnBoard(id, 1);
    settings.levelsBelow = GetParam().levelsBelow;
    OrderAwareBubbleSystem spawner(&settings);
    // The choice is called directly, so neither the counter nor the chance can affect the result.
    ItemData* picked = spawner.ChooseBubbleItem(*Item(GetParam().merged));
    EXPECT_EQ(picked ? picked->itemId : "", GetParam().picked);
}

// Two steps below c_8 is c_6. A merged c_5 is lower, so c_6 is picked; a merged c_6 or c_7 is not,
// so c_8 itself is. A merged c_8 has reached the target and falls back to c_9. From d_6 only one
// step down exists, so the walk ends at d_5. Among missing items the lowest level goes first, then
// the one with more copies on the board, then the order met first.
INSTANTIATE_TEST_SUITE_P(
    Orders, BubblePickTest,
    ::testing::Values(
        PickCase{"TwoBelowTheTarget", {{"c_8", 1}}, {}, 2, "c_5", "c_6"},
        PickCase{"TheTargetWhenTheMergeIsNotBelowItsPredecessor", {{"c_8", 1}}, {}, 2, "c_6", "c_8"},
        PickCase{"TheTargetAtLevelSeven", {{"c_8", 1}}, {}, 2, "c_7", "c_8"},
        PickCase{"TheFallbackAboveTheTarget", {{"c_8", 1}}, {}, 2, "c_8", "c_9"},
        PickCase{"AShortChainStopsEarly", {{"d_6", 1}}, {}, 2, "c_4", "d_5"},
        PickCase{"ATargetWithoutPredecessor", {{"e_6", 1}}, {}, 2, "c_4", "e_6"},
        PickCase{"ThePresentOrderItemIsNoTarget", {{"c_6", 1}, {"c_8", 1}}, {"c_6"}, 2, "c_5", "c_6"},
        PickCase{"LowestLevelFirst", {{"c_9", 1}, {"c_7", 1}}, {}, 2, "c_4", "c_5"},
        PickCase{"SameLevelMoreOnTheBoardFirst", {{"d_6", 2}, {"c_6", 2}}, {"c_6"}, 0, "c_1", "c_6"},
        PickCase{"SameLevelFirstMetOnATie", {{"d_6", 2}, {"c_6", 2}}, {}, 0, "c_1", "d_6"},
        PickCase{"NoStepsDownTakesTheTarget", {{"c_8", 1}}, {}, 0, "c_5", "c_8"},
        PickCase{"NoOrdersAndALowNextLevel", {}, {}, 2, "c_3", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
