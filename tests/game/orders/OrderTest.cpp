/*
 * Tests Order on its own, without a board or a scene. One helper turns rows into an order; two
 * table-driven suites then compare the summed requirements, the completion share and the missing
 * rows with expected values. The plain tests at the end pin the text forms and what an order
 * answers when it is given no counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/orders/Order.h"

namespace {

using Rows = std::vector<Order::OrderItem>;
using Counts = std::map<std::string, int>;

// Sets just the id and the rows, so a test that reads the customer, level or reward fills those in
// itself.
Order Make(Rows rows) {
    Order order;
    order.orderId = "o";
    order.requiredItems = std::move(rows);
    return order;
}

struct RequirementCase {
    const char* name;
    Rows rows;
    Rows requirements;
};

class OrderRequirementsTest : public ::testing::TestWithParam<RequirementCase> {};

// The comparison covers row order too: in "repeated" the two rows of a become 2 + 3 = 5 and stand
// at a's first place, ahead of b. A row of zero or less is skipped, not subtracted, so 2 and -1
// leave 2.
TEST_P(OrderRequirementsTest, RepeatedIdsAddUpAndEmptyRowsAskForNothing) {
    EXPECT_EQ(Make(GetParam().rows).Requirements(), GetParam().requirements);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OrderRequirementsTest,
    ::testing::Values(RequirementCase{"none", {}, {}},
                      RequirementCase{"plain", {{"a", 2}, {"b", 1}}, {{"a", 2}, {"b", 1}}},
                      RequirementCase{"repeated", {{"a", 2}, {"b", 1}, {"a", 3}}, {{"a", 5}, {"b", 1}}},
                      RequirementCase{"zeroAndNegative", {{"a", 0}, {"b", -2}, {"c", 1}}, {{"c", 1}}},
                      RequirementCase{"repeatedWithANegative", {{"a", 2}, {"a", -1}}, {{"a", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What is asked, what the board holds, and the share (0 to 1) and rows still missing that follow.
struct ProgressCase {
    const char* name;
    Rows rows;
    Counts counts;
    float share;
    Rows missing;
};

class OrderProgressTest : public ::testing::TestWithParam<ProgressCase> {};

// Surplus pieces do not make up for others. In "partly" four pieces are asked for; of the five a
// only two count, plus one b, so the share is 3 / 4 = 0.75 and one b is missing. An order that
// asks for nothing has share 1.
TEST_P(OrderProgressTest, TheShareAndTheMissingRowsFollowTheCounts) {
    const Order order = Make(GetParam().rows);
    EXPECT_FLOAT_EQ(order.GetCompletionPercentageWithInventory(GetParam().counts), GetParam().share);
    EXPECT_EQ(order.GetMissingItemsWithInventory(GetParam().counts), GetParam().missing);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, OrderProgressTest,
    ::testing::Values(ProgressCase{"nothingAsked", {}, {}, 1, {}},
                      ProgressCase{"onlyZeroRows", {{"a", 0}}, {}, 1, {}},
                      ProgressCase{"noneOnTheBoard", {{"a", 2}, {"b", 2}}, {}, 0, {{"a", 2}, {"b", 2}}},
                      ProgressCase{"partly", {{"a", 2}, {"b", 2}}, {{"a", 5}, {"b", 1}}, 0.75f, {{"b", 1}}},
                      ProgressCase{
                          "repeatedRowsAskForTheSum", {{"a", 2}, {"a", 2}}, {{"a", 2}}, 0.5f, {{"a", 2}}},
                      ProgressCase{"all", {{"a", 1}}, {{"a", 1}, {"x", 9}}, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrderTextTest, AnOrderDescribesItselfForTheLog) {
    Order order = Make({{"screw_1", 2}, {"plant_1", 1}});
    order.customerId = "baker";
    order.unlockLevel = 2;
    order.reward = 7;
    EXPECT_EQ(order.GetRequiredItemsString(), "screw_1 x2, plant_1 x1");
    EXPECT_EQ(order.ToString(),
              "Order(o, baker, Level:2, Reward:7, Items:[screw_1 x2, plant_1 x1], Completed:False)");
    EXPECT_EQ(Make({}).GetRequiredItemsString(), "No items required");
}

// The same empty order has share 1 when counts are passed in, but 0 here. Its missing list is
// empty all the same, so an empty list alone does not mean the order can be completed.
TEST(OrderTextTest, WithoutTheBoardCountsNoOrderCanBeHandedIn) {
    const Order order = Make({});
    EXPECT_FALSE(order.CheckProgress());
    EXPECT_FALSE(order.CanComplete());
    EXPECT_EQ(order.GetCompletionPercentage(), 0);
    EXPECT_TRUE(order.GetMissingItems().empty());
}

}  // namespace
