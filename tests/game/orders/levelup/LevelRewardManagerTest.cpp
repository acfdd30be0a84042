/*
 * Checks how levels turn into rewards: config entries become RewardData with description, icon,
 * source and UI target filled in. The fixture attaches a LevelRewardManager to the scene and
 * points it at a config the test owns, so a test can swap the rewards or take the config away
 * before it asks. Questions go either straight to the manager or through PlayerProgress, which
 * answers with a fallback of its own once the manager is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/board/items/ItemData.h"
#include "game/orders/levelup/LevelRewardManager.h"
#include "tests/game/orders/rewards/RewardFixture.h"

namespace {

using Type = RewardData::RewardType;
using Reward = LevelRewardConfig::LevelRewardData;

class LevelRewardManagerTest : public reward_test::RewardFixture {
protected:
    LevelRewardManagerTest() {
        basket.itemId = "sewing_basket";
        basket.itemName = "سبد خیاطی";
        basket.icon = "emoji:🧺";
        config._levelRewards = {
            {3, {{Type::Item, 1, &basket, "PrizeButton"}, {Type::Coins, 30, nullptr, "Coin"}}}};
        config._defaultRewards = {{Type::Energy, 50, nullptr, "Energy"}};
        levels = scene.CreateObject("LevelRewardManager")->AddComponent<LevelRewardManager>();
        levels->_rewardConfig = &config;
    }

    ItemData basket;
    LevelRewardConfig config;
    LevelRewardManager* levels = nullptr;
};

TEST_F(LevelRewardManagerTest, AListedLevelPaysItsOwnRewardsAndOthersTheDefaults) {
    // Level 3 is the one level listed in the config, so its two entries come back in their listed
    // order and the energy default is not added to them.
    const std::vector<std::shared_ptr<RewardData>> third = levels->GetRewardsForLevel(3);
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third[0]->type, Type::Item);
    EXPECT_EQ(third[0]->itemData, &basket);
    EXPECT_EQ(third[0]->description, "1x سبد خیاطی") << "its look comes from the reward manager";
    EXPECT_EQ(third[0]->source, "Level 3 Reward");
    // The key "Coin" resolves to the counter the fixture registered. "PrizeButton" is not
    // registered there, which is why no target is expected of the item.
    EXPECT_EQ(third[1]->targetUI.Get(), coin);
    EXPECT_EQ(third[1]->icon, "emoji:🪙");

    const std::vector<std::shared_ptr<RewardData>> fourth = levels->GetRewardsForLevel(4);
    ASSERT_EQ(fourth.size(), 1u);
    EXPECT_EQ(fourth[0]->type, Type::Energy);
    EXPECT_EQ(fourth[0]->targetUI.Get(), energy);
}

TEST_F(LevelRewardManagerTest, ALevelUpAsksTheManagerWhileItExists) {
    EXPECT_EQ(PlayerProgress::GetLevelUpRewards(3).size(), 2u);
    lumi::Object::Destroy(&levels->GetObject());
    // A frame passes before the next query, which then finds no manager and yields a single reward
    // of 100 instead of the two configured ones.
    Step();
    const std::vector<std::shared_ptr<RewardData>> fallback = PlayerProgress::GetLevelUpRewards(3);
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback[0]->amount, 100);
}

TEST_F(LevelRewardManagerTest, WithoutAConfigALevelPaysNothing) {
    levels->_rewardConfig = nullptr;
    lumi::LogCapture log;
    EXPECT_TRUE(levels->GetRewardsForLevel(2).empty());
    EXPECT_TRUE(log.Contains(lumi::LogLevel::Error, "LevelRewardManager: No reward configuration assigned!"));
}

// An entry without a key of its own flies where rewards of its type go; one whose key nothing
// registered keeps no target.
TEST_F(LevelRewardManagerTest, ARewardWithoutATargetKeyFliesToItsTypesCounter) {
    config._defaultRewards = {
        {Type::Gems, 5, nullptr, ""}, {Type::Energy, 10, nullptr, ""}, {Type::Coins, 7, nullptr, "Nowhere"}};
    const std::vector<std::shared_ptr<RewardData>> rewards = levels->GetRewardsForLevel(9);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0]->targetUI.Get(), gem);
    EXPECT_EQ(rewards[1]->targetUI.Get(), energy);
    EXPECT_EQ(rewards[2]->targetUI.Get(), nullptr);
}

}  // namespace
