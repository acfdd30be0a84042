/*
 * Checks which missing order item the helper panel suggests, at what energy and by which merge
 * path, and what the panel shows for it. The fixture writes a small set of item chains into the
 * data folder and reloads the item database from it. Tests then place items, start a level with a
 * single order and build the panel, whose first frame works out the suggestion. Board, order and
 * database together decide the result, so items usually go on the board before the panel starts.
 * The energy formula is also tested alone, on bare item data.
 */
#include "game/orders/hints/NextItemHelper.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/ui/RtlText.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/orders/hints/NextItemPanelTemplate.h"
#include "tests/game/orders/OrderSideFixture.h"

namespace {

using lumi::LogCapture;
using lumi::LogLevel;

// Chains of a small item database: t1 -> t2 -> t3 -> t4 -> t5, and u1 -> t2 as well; p2 and p3
// lead to each other (a loop, neither on any board here); nothing leads to q3; r1 names a next
// item that does not exist.
constexpr const char* kChains = R"([
    {"asset": "T1", "kind": "ItemData", "itemName": "T1", "itemId": "t_1", "level": 1, "nextLevelItem": "T2"},
    {"asset": "U1", "kind": "ItemData", "itemName": "U1", "itemId": "u_1", "level": 1, "nextLevelItem": "T2"},
    {"asset": "T2", "kind": "ItemData", "itemName": "T2", "itemId": "t_2", "level": 2, "nextLevelItem": "T3"},
    {"asset": "T3", "kind": "ItemData", "itemName": "T3", "itemId": "t_3", "level": 3, "nextLevelItem": "T4"},
    {"asset": "T4", "kind": "ItemData", "itemName": "T4", "itemId": "t_4", "level": 4, "nextLevelItem": "T5"},
    {"asset": "T5", "kind": "ItemData", "itemName": "T5", "itemId": "t_5", "level": 5},
    {"asset": "P2", "kind": "ItemData", "itemName": "P2", "itemId": "p_2", "level": 2, "nextLevelItem": "P3"},
    {"asset": "P3", "kind": "ItemData", "itemName": "P3", "itemId": "p_3", "level": 3, "nextLevelItem": "P2"},
    {"asset": "Q3", "kind": "ItemData", "itemName": "Q3", "itemId": "q_3", "level": 3},
    {"asset": "R1", "kind": "ItemData", "itemName": "R1", "itemId": "r_1", "level": 1, "nextLevelItem": "Nowhere"}
])";

struct Row {
    std::string itemId;
    int quantity;
};

// Puts the rows into the JSON text in the given order, which counts because ties go to the first
// row. Ids are inserted as they are, without escaping, so they must not contain quotes or
// backslashes.
std::string OrderWithRows(const std::string& id, const std::vector<Row>& rows) {
    std::string items;
    for (const Row& row : rows)
        items += (items.empty() ? "" : ", ") + std::string(R"({"itemId": ")") + row.itemId +
                 R"(", "quantity": )" + std::to_string(row.quantity) + "}";
    return R"({"orderId": ")" + id + R"(", "customerId": "baker", "requiredItems": [)" + items +
           R"(], "reward": 5, "unlockLevel": 1})";
}

class NextItemHelperTest : public order_test::OrderSideFixture {
protected:
    NextItemHelperTest() {
        // The file has to exist before the database is initialized, and the reset in between drops
        // items loaded earlier, so the chains are really read.
        order_test::OrderFiles::Write(lumi::Resources::AssetsRoot() / "Data/Items/Chains.json", kChains);
        ItemDatabase::ResetForTests();
        ItemDatabase::Initialize();
    }
    // The item database is shared by all tests of the program, so the chains are dropped again for
    // those that follow.
    ~NextItemHelperTest() override { ItemDatabase::ResetForTests(); }

    void Place(const std::vector<std::pair<std::string, GridPos>>& items) {
        // The looked-up item is dereferenced at once, so each id must be one the database knows.
        for (const auto& [id, cell] : items)
            Spawn(*ItemDatabase::GetItem(id), cell);
    }
    // One order with the rows, then the panel.
    void Start(const std::vector<Row>& rows) {
        StartAt(1, {OrderWithRows("o1", rows)});
        helper = NextItemPanelTemplate::Build(*canvas);
        // The two managers are assigned between building and the first step, so the helper has
        // them when it runs its first frame.
        helper->_orderManager = orders;
        helper->_inventoryManager = counts;
        Step();
    }
    // Needs the helper to be built; the pointer is null until then.
    bool PanelShown() const { return helper->helperPanel->ActiveSelf(); }

    NextItemHelper* helper = nullptr;
};

struct SuggestionCase {
    const char* name;
    std::vector<std::pair<std::string, GridPos>> board;
    std::vector<Row> rows;
    std::string suggested;  // empty: the panel is hidden
    int energy;
    // Runs from the wanted item down to the one the merging starts from, for example t_4, t_3, t_2
    // when the board holds a t_2.
    std::vector<std::string> path;
    // Copies on the board, a slash, then the copies the order asks for.
    std::string quantity;
};

class SuggestionTest : public NextItemHelperTest, public ::testing::WithParamInterface<SuggestionCase> {};

TEST_P(SuggestionTest, TheCheapestMissingItemIsSuggested) {
    const SuggestionCase& c = GetParam();
    Place(c.board);
    // Set up before the panel starts, because the warning is logged while the first suggestion is
    // worked out.
    LogCapture log;
    Start(c.rows);
    EXPECT_EQ(helper->CurrentSuggestedItemId(), c.suggested);
    EXPECT_EQ(PanelShown(), !c.suggested.empty());
    // A hidden panel has no energy, path or quantity worth comparing, so such a case ends with the
    // warning.
    if (c.suggested.empty()) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "[NextItemHelper] No valid suggestion found!"));
        return;
    }
    EXPECT_EQ(helper->CurrentEnergyNeeded(), c.energy);
    EXPECT_EQ(helper->CurrentMergePath(), c.path);
    EXPECT_EQ(helper->quantityText->GetText(), c.quantity);
}

// Producing level n costs 2 to the power n - 1. From a t_2 the path to t_4 costs 4 for t_3 and 8
// for t_4, so 12, and 24 when two are missing. A missing t_1 costs 1 for its draw. A row that
// already has one copy on the board costs 0 and beats the rest. With equal paths to t_3, t_1 is
// taken although u_1 stands in the first cell.
INSTANTIATE_TEST_SUITE_P(
    Boards, SuggestionTest,
    ::testing::Values(
        SuggestionCase{"OneOnTheBoardScoresNothing", {{"t_2", {0, 0}}}, {{"t_4", 1}, {"t_2", 3}}, "t_2", 0,
                       {"t_2"}, "1/3"},
        SuggestionCase{"AMissingFirstLevelItemCostsADrawEach", {}, {{"t_1", 2}}, "t_1", 2, {"t_1"}, "0/2"},
        SuggestionCase{"DownTheChainToWhatTheBoardHolds", {{"t_2", {0, 0}}}, {{"t_4", 1}}, "t_4", 12,
                       {"t_4", "t_3", "t_2"}, "0/1"},
        SuggestionCase{"TimesTheMissingCount", {{"t_2", {0, 0}}}, {{"t_4", 2}}, "t_4", 24, {"t_4", "t_3", "t_2"},
                       "0/2"},
        SuggestionCase{"OfTwoEqualPathsTheFirstFound", {{"u_1", {0, 0}}, {"t_1", {1, 0}}}, {{"t_3", 1}}, "t_3", 6,
                       {"t_3", "t_2", "t_1"}, "0/1"},
        SuggestionCase{"ATieGoesToTheFirstRow", {}, {{"u_1", 1}, {"t_1", 1}}, "u_1", 1, {"u_1"}, "0/1"},
        SuggestionCase{"ALoopingChainHasNoPath", {}, {{"p_3", 1}, {"t_1", 1}}, "t_1", 1, {"t_1"}, "0/1"},
        SuggestionCase{"AChainWithNothingOnTheBoard", {}, {{"q_3", 1}, {"t_3", 1}}, "", 0, {}, ""},
        SuggestionCase{"EverythingIsOnTheBoard", {{"t_1", {0, 0}}}, {{"t_1", 1}}, "", 0, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NextItemHelperTest, WithoutOrdersThePanelHidesSilently) {
    LogCapture log;
    helper = NextItemPanelTemplate::Build(*canvas);
    // No level is started here, so there is no order to advise on. That is a normal state and
    // stays without the warning logged when orders exist but none of their items can be suggested.
    helper->_orderManager = orders;
    helper->_inventoryManager = counts;
    Step();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(NextItemHelperTest, TheCountsFollowTheBoardAndTheColoursTheCount) {
    Place({{"t_2", {0, 0}}});
    Start({{"t_2", 3}});
    // One of three is yellow; the full count below turns green and switches on the completed mark.
    EXPECT_EQ(helper->quantityText->GetColor(), (lumi::Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_FALSE(helper->completedIndicator->ActiveSelf());
    // Placed after the panel has started and with no call to refresh it, so the new text and
    // colour show that the helper follows the board by itself.
    Place({{"t_2", {1, 0}}, {"t_2", {2, 0}}});
    EXPECT_EQ(helper->quantityText->GetText(), "3/3");
    EXPECT_EQ(helper->quantityText->GetColor(), (lumi::Color{0, 1, 0, 1}));
    EXPECT_TRUE(helper->completedIndicator->ActiveSelf());
}

TEST_F(NextItemHelperTest, ALongPathShowsItsFirstThreeSteps) {
    Place({{"t_1", {0, 0}}});
    Start({{"t_5", 1}});
    EXPECT_EQ(helper->CurrentMergePath().size(), 5u);
    // The merges to t_5, t_4, t_3 and t_2, each 2 to the power of its level less one.
    EXPECT_EQ(helper->CurrentEnergyNeeded(), 16 + 8 + 4 + 2);
    // The path has five steps, but the text stops after three and marks the rest with dots. The
    // energy is still that of the whole path.
    EXPECT_EQ(helper->mergePathText->GetText(), "⚡30 | T5 → T4 → T3...");
}

TEST_F(NextItemHelperTest, APathShowsTheBoardsCountOfItsSteps) {
    Place({{"t_2", {0, 0}}, {"t_2", {1, 0}}});
    Start({{"t_3", 1}});
    // A step with copies on the board gets their number in brackets; T3 has none and stands alone.
    // The one merge to level 3 costs 4.
    EXPECT_EQ(helper->mergePathText->GetText(), "⚡4 | T3 → T2(2)");
}

struct EnergyCase {
    int from, to, energy;
};

class MergeEnergyTest : public ::testing::TestWithParam<EnergyCase> {};

TEST_P(MergeEnergyTest, AMergeCostsTwoToTheProducedLevelLessOne) {
    // Bare items with just a level are enough, since the formula is static and needs no database
    // or panel.
    ItemData from, to;
    from.level = GetParam().from;
    to.level = GetParam().to;
    EXPECT_EQ(NextItemHelper::CalculateMergeEnergy(from, to), GetParam().energy);
}

// A target that is not above its source costs 0, as with 2 to 2 and 5 to 3. Level 60 would need 2
// to the power 59, too large for a 32-bit int, so the result stops at 2 to the power 30. Level 0
// would give an exponent of -1, which is raised to 0, so the cost is 1.
INSTANTIATE_TEST_SUITE_P(Levels, MergeEnergyTest,
                         ::testing::Values(EnergyCase{1, 2, 2}, EnergyCase{3, 4, 8}, EnergyCase{2, 2, 0},
                                           EnergyCase{5, 3, 0}, EnergyCase{1, 60, 1 << 30}, EnergyCase{-5, 0, 1}));

}  // namespace
