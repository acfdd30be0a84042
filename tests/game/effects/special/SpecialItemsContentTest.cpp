/*
 * Checks the shipped data of the special items rather than their behaviour on a board. Items come
 * from ItemDatabase by id, effect configs and reward tables from DataAssets by name, and the tests
 * follow the pointers between them. A broken link, a missing text or a reward table that leaves an
 * item out therefore shows up here. The fixture resets the item database before and after each
 * test, so no test sees what another one loaded.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/text/Localization.h"
#include "game/board/assets/DataAssets.h"
#include "game/board/firstboard/FirstBoardConfig.h"
#include "game/board/items/CurrencyItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "game/effects/EffectDatabase.h"
#include "game/effects/special/garbagebin/GarbageEffectConfig.h"
#include "game/effects/special/garbagebin/GarbageItemData.h"
#include "game/effects/special/home/HomeEffectConfig.h"
#include "game/effects/special/home/HomeItemData.h"
#include "game/effects/special/marketstall/MarketEffectConfig.h"
#include "game/effects/special/marketstall/MarketItemData.h"
#include "game/effects/special/transmuter/TransmuterCooldownEffectConfig.h"
#include "game/effects/special/transmuter/TransmuterItemData.h"
#include "game/effects/special/treasurechest/TreasureChestItemData.h"
#include "game/effects/special/treasurechest/TreasureChestStateEffectConfig.h"
#include "game/orders/levelup/LevelRewardConfig.h"

namespace {

// The shipped special items: each finds its effect's config by name (as a save does), has its
// Persian name and description, and is met in play.
class SpecialItemsContentTest : public ::testing::Test {
protected:
    SpecialItemsContentTest() { ItemDatabase::ResetForTests(); }
    ~SpecialItemsContentTest() override { ItemDatabase::ResetForTests(); }

    static EffectDatabase& Effects() {
        // The assets have to be loaded before the lookup, because its result is dereferenced at
        // once.
        DataAssets::EnsureLoaded();
        return *DataAssets::Find<EffectDatabase>("EffectDatabase");
    }
    // Items a player is given: the first board's welcome prizes and the level rewards.
    static std::set<std::string> GivenItems() {
        // A set, since the same item may be given at several levels and only its presence matters.
        std::set<std::string> given;
        for (const ItemData* prize : DataAssets::Find<FirstBoardConfig>("FirstBoard")->welcomePrizes)
            given.insert(prize->itemId);
        for (const auto& level : DataAssets::Find<LevelRewardConfig>("LevelRewards")->_levelRewards) {
            for (const auto& reward : level.rewards) {
                // A level reward need not carry an item, so entries without one are passed over.
                if (reward.itemData)
                    given.insert(reward.itemData->itemId);
            }
        }
        return given;
    }
};

// Two ways to a config are compared for each kind: the pointer held by the item's data, used in
// play, and the lookup by effect name, used on loading. Both depend on the exact name, so renaming
// an effect in one place alone fails here.
TEST_F(SpecialItemsContentTest, EveryKindShipsWithItsConfigNamesAndAPlaceToBeMet) {
    const std::set<std::string> given = GivenItems();
    const struct {
        const char* itemId;
        const EffectConfig* config;
        const char* effectName;
    } kinds[] = {
        {"transmuter", dynamic_cast<TransmuterItemData*>(ItemDatabase::GetItem("transmuter"))->cooldownConfig,
         "TransmuterCooldown"},
        {"garbage_bin", dynamic_cast<GarbageItemData*>(ItemDatabase::GetItem("garbage_bin"))->garbageConfig,
         "GarbageEffect"},
        {"market_stall", dynamic_cast<MarketItemData*>(ItemDatabase::GetItem("market_stall"))->marketConfig,
         "MarketEffect"},
        {"grandma_home", dynamic_cast<HomeItemData*>(ItemDatabase::GetItem("grandma_home"))->homeConfig,
         "HomeEffect"},
        {"TreasureChestLvl01",
         dynamic_cast<TreasureChestItemData*>(ItemDatabase::GetItem("TreasureChestLvl01"))->stateEffectConfig,
         "Treasure Chest State"},
    };
    for (const auto& kind : kinds) {
        // Adds the item's id to a failure inside the loop, which would otherwise not tell which
        // row it came from.
        SCOPED_TRACE(kind.itemId);
        ASSERT_NE(kind.config, nullptr);
        EXPECT_EQ(kind.config->effectName, kind.effectName);
        EXPECT_NE(Effects().GetEffect(kind.effectName), nullptr) << "a saved state finds a config";
        EXPECT_TRUE(given.contains(kind.itemId)) << "the player is given one";
    }
    // This list is wider than the table above: it adds the heart and the higher chests, which need
    // a database entry and texts but are not required to be given directly.
    for (const char* id : {"transmuter", "garbage_bin", "market_stall", "grandma_home", "HeartLvl01",
                           "TreasureChestLvl01", "TreasureChestLvl02", "TreasureChestLvl03",
                           "TreasureChestLvl04", "TreasureChestLvl05"}) {
        SCOPED_TRACE(id);
        ASSERT_NE(ItemDatabase::GetItem(id), nullptr);
        EXPECT_TRUE(lumi::Localization::Has("ItemUI", id));
        // The description's key is built from the id, so "transmuter" needs
        // "transmuter_DESCRIPTION" in the same table.
        EXPECT_TRUE(lumi::Localization::Has("ItemUI", std::string(id) + "_DESCRIPTION"));
    }
}

// Walks the chain through nextLevelItem instead of asking for five ids, so the links themselves
// are tested along with the items.
TEST_F(SpecialItemsContentTest, ChestsClimbToTheFifthAndDropOnlyCurrency) {
    const ItemData* chest = ItemDatabase::GetItem("TreasureChestLvl01");
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const auto* data = dynamic_cast<const TreasureChestItemData*>(chest);
        // Also ends the walk when the chain is too short, since a dynamic_cast of null gives null.
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->level, level);
        ASSERT_NE(data->stateEffectConfig, nullptr);
        EXPECT_EQ(data->stateEffectConfig->closedChestSprite, data->icon) << "the board draws the item's picture";
        ASSERT_FALSE(data->possibleOutputs.empty());
        for (const auto& output : data->possibleOutputs) {
            EXPECT_NE(output.currencyItem, nullptr);
            // An output with a probability of zero would be listed but could never drop.
            EXPECT_GT(output.probability, 0);
        }
        chest = data->nextLevelItem;
    }
    // After five steps the pointer must have run out; a sixth chest would leave it set.
    EXPECT_EQ(chest, nullptr);
}

TEST_F(SpecialItemsContentTest, TheHomeAndTheTransmuterWorkOnTheChains) {
    const auto* home = dynamic_cast<HomeItemData*>(ItemDatabase::GetItem("grandma_home"));
    ASSERT_NE(home->homeConfig->frozenEffectConfig, nullptr);
    EXPECT_GE(home->homeConfig->rewardItems.size(), 3u);
    // A player meets both sides in play: a relationship gift's heart is taken with thanks, the
    // toolbox's screws are punished.
    EXPECT_NE(home->homeConfig->GetRewardForItem("HeartLvl01"), nullptr);
    EXPECT_TRUE(home->homeConfig->IsPunishmentItem("screw_1"));
    for (const ItemRewardData& row : home->homeConfig->rewardItems) {
        // dedicationItemId is a pointer to the item's data, not an id string, so the id is read
        // through it.
        SCOPED_TRACE(row.dedicationItemId->itemId);
        // A row with no reward fails here too, because both casts of a null pointer give null.
        EXPECT_TRUE(dynamic_cast<const CurrencyItemData*>(row.rewardItem) ||
                    dynamic_cast<const TreasureChestItemData*>(row.rewardItem))
            << "the reward is one a player collects or opens";
    }
    const auto* transmuter = dynamic_cast<TransmuterItemData*>(ItemDatabase::GetItem("transmuter"));
    EXPECT_GE(transmuter->recipes.size(), 5u);
    for (const TransmutationRecipe& recipe : transmuter->recipes) {
        ASSERT_NE(recipe.inputItem, nullptr);
        ASSERT_NE(recipe.outputItem, nullptr);
        // A recipe swaps one item for another of equal level, so transmuting is no shortcut up a
        // chain.
        EXPECT_EQ(recipe.inputItem->level, recipe.outputItem->level);
    }
}

}  // namespace
