/*
 * Checks how reward records turn into player state and how they get their look. A parameterized
 * test applies one reward of each listed type and compares the balances, the prize queue, two
 * settings and the log with a table row. Further tests cover spends, missing records and items
 * without data, then how a registry config or the item itself fills a record's icon and
 * description. The scene, registry and reward manager come from the shared fixture, and balances
 * are read through PlayerProgress's static getters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/data/Settings.h"
#include "game/board/items/ItemData.h"
#include "game/storage/prizes/PrizeQueue.h"
#include "tests/game/orders/rewards/RewardFixture.h"

namespace {

using lumi::LogCapture;
using lumi::LogLevel;
using Type = RewardData::RewardType;

struct ApplyCase {
    const char* name;
    Type type;
    // Expected gains from a reward of amount 3, not final balances. Prizes counts queue entries
    // rather than units, so an item reward of 3 expects 1.
    int coins, gems, energy, prizes;
    const char* setting;  // set to 1, or none
    const char* logged;
};

// Plain TEST_F tests share this class for its prize queue and item. They must not call GetParam(),
// which is valid in TEST_P bodies alone.
class ApplyRewardTest : public reward_test::RewardFixture, public ::testing::WithParamInterface<ApplyCase> {
protected:
    ApplyRewardTest() {
        prizes = scene.CreateObject("PrizeQueue")->AddComponent<PrizeQueue>();
        item.itemId = "screw_1";
        item.itemName = "پیچ";
    }
    PrizeQueue* prizes = nullptr;
    ItemData item;
};

TEST_P(ApplyRewardTest, EachTypeIsCreditedWhereItBelongs) {
    const ApplyCase& c = GetParam();
    std::shared_ptr<RewardData> reward = Reward(c.type, 3);
    reward->itemData = &item;
    reward->source = "Test";
    LogCapture log;
    rewards->ApplyReward(reward);
    EXPECT_EQ(PlayerProgress::Coins(), c.coins);
    // Gems start at 30 and energy at 10, so the Gems row expects 33 gems while energy stays at 10.
    EXPECT_EQ(PlayerProgress::Gems(), 30 + c.gems);
    EXPECT_EQ(PlayerProgress::Energy(), 10 + c.energy);
    EXPECT_EQ(prizes->GetPrizeCount(), c.prizes);
    // Both settings are checked in every row, so the SeasonPass row also proves that AdFree stays
    // 0. The null check comes first because a std::string can't be built from a null pointer.
    for (const char* key : {"SeasonPass", "AdFree"})
        EXPECT_EQ(lumi::Settings::GetInt(key), c.setting && std::string(c.setting) == key ? 1 : 0) << key;
    EXPECT_TRUE(log.Contains(std::string("Applying reward: Type=") + RewardTypeName(c.type) + ", Amount=3"));
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
}

// Currency pays into coins, just as Coins does, and Star has no handling, so it changes nothing
// and is logged as unknown. The row names become test names, which must stay unique and free of
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Types, ApplyRewardTest,
    ::testing::Values(
        ApplyCase{"Energy", Type::Energy, 0, 0, 3, 0, nullptr, "Applied Energy reward: +3"},
        ApplyCase{"MetaDecoration", Type::MetaDecoration, 0, 0, 0, 0, nullptr,
                  "Applied MetaDecoration reward: "},
        ApplyCase{"Currency", Type::Currency, 3, 0, 0, 0, nullptr, "Applied Coins reward: +3"},
        ApplyCase{"Item", Type::Item, 0, 0, 0, 1, nullptr, "Applied Item reward: پیچ x3 to Prize Queue"},
        ApplyCase{"Coins", Type::Coins, 3, 0, 0, 0, nullptr, "Applied Coins reward: +3"},
        ApplyCase{"Gems", Type::Gems, 0, 3, 0, 0, nullptr, "Applied Gems reward: +3"},
        ApplyCase{"Star", Type::Star, 0, 0, 0, 0, nullptr, "Unknown reward type: Star"},
        ApplyCase{"SeasonPass", Type::SeasonPass, 0, 0, 0, 0, "SeasonPass", "Applied SeasonPass: "},
        ApplyCase{"AdFree", Type::AdFree, 0, 0, 0, 0, "AdFree", "Applied AdFree: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplyRewardTest, ASpendIsNeverCreditedAndAMissingRecordIsAnError) {
    std::shared_ptr<RewardData> spend = Coins(50);
    spend->isSpend = true;
    LogCapture log;
    rewards->ApplyReward(spend);
    EXPECT_EQ(PlayerProgress::Coins(), 0);
    // This has to run before the null call below, which writes an error to the same capture.
    EXPECT_TRUE(log.Entries().empty());
    rewards->ApplyReward(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RewardData is null - cannot apply reward!"));
}

// The constructor has already put a PrizeQueue in the scene, so the missing item is what triggers
// this warning.
TEST_F(ApplyRewardTest, AnItemRewardWithoutItsItemIsLost) {
    LogCapture log;
    rewards->ApplyReward(Reward(Type::Item, 1));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Item reward failed: ItemData is null or PrizeQueue not found"));
    EXPECT_EQ(prizes->GetPrizeCount(), 0);
}

class RewardLookTest : public reward_test::RewardFixture {};

TEST_F(RewardLookTest, ARecordTakesItsLookFromTheRegistryAndKeepsItsOwnDescription) {
    std::shared_ptr<RewardData> coins = Coins(5);
    coins->icon = "emoji:❓";
    coins->description = "Order coin";
    rewards->AutoConfigureRewardVisual(coins.get());
    EXPECT_EQ(coins->icon, "emoji:🪙");
    EXPECT_EQ(coins->description, "Order coin");
    EXPECT_EQ(coins->visualType, RewardData::RewardVisualType::Sprite);

    // With no description of its own, the record gets one built from its amount and the registry's
    // name.
    std::shared_ptr<RewardData> gems = Reward(Type::Gems, 4);
    rewards->AutoConfigureRewardVisual(gems.get());
    EXPECT_EQ(gems->description, "4 الماس");

    // The config is read again on each call, so clearing its icon now also wipes the one set
    // above.
    coinLook.icon.clear();
    rewards->AutoConfigureRewardVisual(coins.get());
    EXPECT_EQ(coins->icon, "") << "the registry's look replaces the caller's, also by none";
}

TEST_F(RewardLookTest, KindsWithoutAConfigKeepTheLookTheyHave) {
    std::shared_ptr<RewardData> currency = Reward(Type::Currency, 5);
    currency->icon = "emoji:💰";
    rewards->AutoConfigureRewardVisual(currency.get());
    EXPECT_EQ(currency->icon, "emoji:💰");
    EXPECT_EQ(registry.GetRewardConfig(Type::Currency, nullptr), nullptr);
    EXPECT_EQ(registry.GetRewardConfig(Type::Energy, nullptr), nullptr) << "a field left empty";
    EXPECT_EQ(rewards->GetRewardIcon(Type::Energy), "");
}

TEST_F(RewardLookTest, AnItemRewardLooksLikeItsItem) {
    ItemData item;
    item.itemName = "آچار";
    item.icon = "emoji:🔧";
    std::shared_ptr<RewardData> reward = Reward(Type::Item, 2);
    reward->itemData = &item;
    rewards->AutoConfigureRewardVisual(reward.get());
    EXPECT_EQ(reward->icon, "emoji:🔧");
    EXPECT_EQ(reward->description, "2x آچار");

    // An id that matches no item still yields the count, followed by an empty name.
    ItemRewardConfig unknown;
    unknown.itemId = "no_such_item";
    EXPECT_EQ(unknown.GetDescription(1), "1x ");
}

TEST(RewardDataTest, ANewRecordHasItsDefaults) {
    const RewardData reward;
    EXPECT_EQ(reward.scale, 1);
    EXPECT_EQ(reward.source, "");
    EXPECT_EQ(reward.targetOffset, lumi::Vec2(0, 0));
    EXPECT_EQ(reward.type, Type::Energy);
    EXPECT_EQ(reward.visualType, RewardData::RewardVisualType::Sprite);
    EXPECT_EQ(reward.amount, 0);
    EXPECT_FALSE(reward.isSpend);
    EXPECT_TRUE(reward.description.empty());
}

}  // namespace
