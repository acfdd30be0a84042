/*
 * Tests the shipped content rather than the code: the orders of levels 1 to 20 and the level
 * rewards are loaded as the game does, then checked as a whole. Each order must be fillable with
 * generators a player owns by its level, pay in proportion to the energy it costs, and come from a
 * small circle of customers. The expectations are ranges, so content can be tuned within them
 * without touching the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/board/assets/DataAssets.h"
#include "game/board/firstboard/FirstBoardConfig.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/items/GeneratorItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/orders/OrderDatabase.h"
#include "game/orders/levelup/LevelRewardConfig.h"
#include "tests/support/TempDataFolder.h"

namespace {

// The shipped orders and level rewards: a real game a player can go through, level by level.
class OrderContentTest : public ::testing::Test {
protected:
    // Resets before loading, so the orders come from the files and not from what an earlier test
    // left behind. The log lines are copied out because the capture ends with the constructor.
    OrderContentTest() {
        OrderDatabase::ResetForTests();
        lumi::LogCapture log;
        OrderDatabase::Initialize();
        loadLog = log.Entries();
        for (int level = 1; level <= 20; ++level) {
            for (const std::shared_ptr<Order>& order : OrderDatabase::GetOrdersForSpecificLevel(level))
                orders.push_back(order);
        }
        levelRewards = DataAssets::Find<LevelRewardConfig>("LevelRewards");
    }
    ~OrderContentTest() override { OrderDatabase::ResetForTests(); }

    // The generators a player has by a level: the first board's, the welcome prizes and the
    // item rewards of the levels reached.
    std::set<const ItemData*> GeneratorsBy(int level) const {
        std::set<const ItemData*> generators;
        const FirstBoardConfig* board = DataAssets::Find<FirstBoardConfig>("FirstBoard");
        for (const UnlockLevelItemGroup& group : board->unlockLevelGroups) {
            for (const ItemData* item : group.items) {
                // Generators under dust are left out, as a player cannot be counted on to use them
                // yet.
                if (item && item->isGenerator && !group.applyDustEffect)
                    generators.insert(item);
            }
        }
        // Prizes go in without a check of their kind; the set is only asked whether it contains
        // the generator of a given item.
        for (const ItemData* prize : board->welcomePrizes)
            generators.insert(prize);
        // Starts at 2 because nobody levels up to level 1. The level itself is included: by level
        // 3 the rewards for 2 and 3 are in.
        for (int reached = 2; reached <= level; ++reached) {
            for (const auto& reward : levelRewards->GetRewardsForLevel(reached)) {
                if (reward.itemData)
                    generators.insert(reward.itemData);
            }
        }
        return generators;
    }

    // Energy to make one item: the level-one pieces in it over what one tap of its generator
    // gives on average.
    static double EnergyFor(const ItemData& item) {
        // The item must come from a GeneratorItemData with a filled deck, since the result divides
        // by what that deck gives.
        const auto* generator = dynamic_cast<const GeneratorItemData*>(item.generator);
        double pieces = 0, taps = 0;
        for (const DeckEntry& entry : generator->deckEntries) {
            // Two items merge into one of the next level, so level n holds 2^(n-1) level-one
            // pieces. A deck with three level-1 entries and one level-2 entry gives 3 + 2 = 5
            // pieces in 4 taps, 1.25 per tap; a level-3 item of 4 pieces then costs 4 / 1.25 =
            // 3.2.
            pieces += entry.count * std::pow(2.0, entry.item->level - 1);
            taps += entry.count;
        }
        return std::pow(2.0, item.level - 1) / (pieces / taps);
    }

    std::vector<lumi::LogEntry> loadLog;
    // Members are built before the constructor body runs, so the copies that loading writes
    // already land in this temporary folder.
    lumi::test::TempDataFolder data;
    std::vector<std::shared_ptr<Order>> orders;
    const LevelRewardConfig* levelRewards = nullptr;
};

TEST_F(OrderContentTest, EveryLevelUpToTwentyHasSeveralOrdersAndTheFilesLoadCleanly) {
    // A warning counts as a failure too, such as a duplicate id or a row of nothing in a shipped
    // file.
    for (const lumi::LogEntry& line : loadLog)
        EXPECT_EQ(line.level, lumi::LogLevel::Info) << line.text;
    for (int level = 1; level <= 20; ++level)
        EXPECT_GE(OrderDatabase::GetTotalOrderCountForLevel(level), 3) << "level " << level;
    // Nothing may lie at level 21, just beyond the range the loops in this fixture read.
    EXPECT_EQ(OrderDatabase::GetTotalOrderCountForLevel(21), 0);
}

TEST_F(OrderContentTest, EveryItemAskedForCanBeMadeAtItsLevel) {
    for (const std::shared_ptr<Order>& order : orders) {
        const std::set<const ItemData*> generators = GeneratorsBy(order->unlockLevel);
        ASSERT_FALSE(order->Requirements().empty()) << order->orderId;
        // Requirements adds rows of the same item together, so a shorter list than requiredItems
        // means that an item is listed twice.
        EXPECT_EQ(order->Requirements().size(), order->requiredItems.size())
            << order->orderId << " repeats a row";
        for (const Order::OrderItem& row : order->requiredItems) {
            const ItemData* item = ItemDatabase::GetItem(row.itemId);
            ASSERT_NE(item, nullptr) << order->orderId << " asks for " << row.itemId;
            // Generators and currency must not be asked for; an order takes what generators make.
            EXPECT_FALSE(item->isGenerator || dynamic_cast<const CurrencyItemData*>(item)) << row.itemId;
            EXPECT_TRUE(generators.contains(item->generator))
                << order->orderId << ": nothing makes " << row.itemId << " by level " << order->unlockLevel;
            EXPECT_GE(row.quantity, 1) << order->orderId;
        }
    }
}

// The tutorial teaches taking the top welcome prize; it and the one under it are the generators
// the first orders need beside the board's own, so a new player is led to them first.
TEST_F(OrderContentTest, TheFirstWelcomePrizesAreTheGeneratorsTheFirstOrdersNeed) {
    const std::vector<ItemData*>& prizes = DataAssets::Find<FirstBoardConfig>("FirstBoard")->welcomePrizes;
    ASSERT_GE(prizes.size(), 2u);
    // The top prize is the last in the list, so the two are walked from the end. The size check
    // above keeps the step of two within the list.
    for (auto top = prizes.rbegin(); top != prizes.rbegin() + 2; ++top) {
        ASSERT_NE(dynamic_cast<const GeneratorItemData*>(*top), nullptr) << (*top)->itemId;
        // Looks for a level-1 order with at least one row whose item is made by this very
        // generator.
        const bool asked = std::any_of(orders.begin(), orders.end(), [&](const std::shared_ptr<Order>& order) {
            return order->unlockLevel == 1 &&
                   std::any_of(order->requiredItems.begin(), order->requiredItems.end(), [&](const Order::OrderItem& row) {
                       const ItemData* item = ItemDatabase::GetItem(row.itemId);
                       return item && item->generator == *top;
                   });
        });
        EXPECT_TRUE(asked) << (*top)->itemId << " makes nothing the first orders ask for";
    }
}

TEST_F(OrderContentTest, AnOrderPaysAboutWhatItsItemsCostInEnergy) {
    for (const std::shared_ptr<Order>& order : orders) {
        double energy = 0;
        for (const Order::OrderItem& row : order->requiredItems)
            energy += row.quantity * EnergyFor(*ItemDatabase::GetItem(row.itemId));
        // For an energy of 10 the pay must lie between 5 and 22. The extra 2 matters for cheap
        // orders, where whole coins are a coarse measure: an energy of 1 allows up to 4.
        EXPECT_GE(order->reward, 0.5 * energy) << order->orderId;
        EXPECT_LE(order->reward, 2.0 * energy + 2) << order->orderId;
    }
}

TEST_F(OrderContentTest, AFewCustomersPlaceTheOrdersEachSeveral) {
    std::map<std::string, int> byCustomer;
    std::set<std::string> ids;
    for (const std::shared_ptr<Order>& order : orders) {
        ++byCustomer[order->customerId];
        // Inserting into the set fails for an id already seen, which catches repeats across files
        // and levels.
        EXPECT_TRUE(ids.insert(order->orderId).second) << order->orderId << " twice";
    }
    EXPECT_GE(byCustomer.size(), 6u);
    EXPECT_LE(byCustomer.size(), 8u);
    // Together with the range above, this keeps any customer from appearing for just a few orders.
    for (const auto& [customer, count] : byCustomer)
        EXPECT_GE(count, 5) << customer;
}

TEST_F(OrderContentTest, EveryLevelUpPaysRewardsThatFlyToTheirCounters) {
    // The later lines read through this pointer, so the test stops here if the config is not
    // found.
    ASSERT_NE(levelRewards, nullptr);
    for (int level = 2; level <= 20; ++level) {
        const auto& rewards = levelRewards->GetRewardsForLevel(level);
        EXPECT_FALSE(rewards.empty()) << "level " << level;
        for (const LevelRewardConfig::LevelRewardData& reward : rewards) {
            EXPECT_GT(reward.amount, 0) << "level " << level;
            EXPECT_FALSE(reward.targetUIKey.empty()) << "level " << level;
            // Only rewards of the item kind need an item behind them; the others are described by
            // their amount.
            if (reward.type == RewardData::RewardType::Item)
                EXPECT_NE(reward.itemData, nullptr) << "level " << level;
        }
    }
}

}  // namespace
