/*
 * Plays the built-in season through the event manager and checks its rewards, its levels, its
 * claims and its turn from one month to the next. Stars added to the controller become levels,
 * levels open claims on the free track, and the premium track also needs the pass. Levels count
 * from 0 in the calls and from 1 in the reward texts, so index 3 is "Level 4". The later tests
 * need no running game: they use a bare controller, the definition or the countdown text alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/events/core/EventProgress.h"
#include "game/events/managers/EventManager.h"
#include "game/events/seasonpass/SeasonPassController.h"
#include "game/events/seasonpass/SeasonPassDefinition.h"
#include "game/events/seasonpass/SeasonPassWindowController.h"
#include "tests/game/events/support/EventsTest.h"

namespace {

using lumi::LogCapture;
using lumi::LogLevel;
using namespace Lumivale::Events;
using Type = RewardData::RewardType;

// The built-in season: the 1st to the 25th, 10 stars a level, 50 levels; the game starts on
// 2025-03-01 in Tehran.
class SeasonPassTest : public EventsTest {
protected:
    void SetUp() override { StartEvents(); }

    // Looked up anew on each call, because a restart builds new controllers. A controller or
    // record kept from before RestartEvents would belong to the old run.
    std::shared_ptr<SeasonPassController> Season() const {
        return manager->GetEventController<SeasonPassController>("season_pass");
    }
    const SeasonPassProgress& Record() const { return Season()->Record(); }
    // Stars up to a level (0-based) with no stars over.
    void ReachLevel(int level) { Season()->AddStars(10 * level, "Order Completion"); }
};

TEST_F(SeasonPassTest, TheBuiltInTableFollowsTheLevels) {
    const std::vector<SeasonPassReward> rows = EventManager::CreateSeasonPassRewards(50);
    ASSERT_EQ(rows.size(), 50u);
    struct Row {
        int shown;
        Type freeType;
        int freeAmount;
        Type premiumType;
        int premiumAmount;
    };
    // Free coins are twice the shown level and premium coins four times it, so level 49 gives 98
    // and 196. Free gems equal the level, and premium gems are 2.5 times it with the fraction
    // dropped: 5 gives 12, 15 gives 37 and 45 gives 112.
    for (const Row row :
         {Row{1, Type::Coins, 2, Type::Coins, 4}, Row{3, Type::Coins, 6, Type::Energy, 6},
          Row{5, Type::Gems, 5, Type::Gems, 12}, Row{15, Type::Gems, 15, Type::Gems, 37},
          Row{45, Type::Gems, 45, Type::Gems, 112}, Row{49, Type::Coins, 98, Type::Coins, 196}}) {
        // The rows are numbered from 1 as the player sees them, hence the minus one for the index.
        const SeasonPassReward& level = rows[static_cast<size_t>(row.shown - 1)];
        EXPECT_EQ(level.freeReward->type, row.freeType) << row.shown;
        EXPECT_EQ(level.freeReward->amount, row.freeAmount) << row.shown;
        EXPECT_EQ(level.premiumReward->type, row.premiumType) << row.shown;
        EXPECT_EQ(level.premiumReward->amount, row.premiumAmount) << row.shown;
        EXPECT_FALSE(level.isBigReward);
    }
    // Every tenth level is a big one with chests of rising tiers.
    EXPECT_TRUE(rows[9].isBigReward);
    EXPECT_EQ(rows[9].freeReward->type, Type::Item);
    // A chest reward is of use only with its item found, so the first big level and the last are
    // both checked for it.
    ASSERT_NE(rows[9].freeReward->itemData, nullptr);
    ASSERT_NE(rows[49].premiumReward->itemData, nullptr);
}

TEST_F(SeasonPassTest, StarsFillLevelsAndKeepGrowingAtTheLast) {
    LogCapture log;
    // 25 stars at 10 a level pay for levels 1 and 2 and leave 5.
    Season()->AddStars(25, "Order Completion");
    EXPECT_EQ(Record().currentLevel, 2);
    EXPECT_EQ(Record().currentStars, 5);
    EXPECT_EQ(Record().totalStarsEarned, 25);

    // 502 more stars on top of the 5 make 507. The 47 levels from 2 to 49 cost 470, and the other
    // 37 stay, as there is no level after the last.
    Season()->AddStars(10 * 47 + 32, "Order Completion");
    const SeasonPassProgressInfo info = Season()->BuildProgressInfo();
    EXPECT_EQ(info.currentLevel, 49);
    EXPECT_EQ(info.currentStars, 37);
    // The share of levels is 49 / 50, so it stays below 1 even at the last level.
    EXPECT_FLOAT_EQ(info.progressPercentage, 0.98f);
    // 37 stars of 10 give 3.7: this share is not cut at 1, and whoever draws a bar from it must
    // expect more than a full one.
    EXPECT_FLOAT_EQ(info.starsProgressPercentage, 3.7f);
}

TEST_F(SeasonPassTest, ClaimsFollowTheLevelsTheTracksAndThePass) {
    ReachLevel(3);
    // Level 4 lies one above the level reached, so the claim is refused.
    EXPECT_EQ(Season()->ClaimFreeReward(4), nullptr);
    const std::shared_ptr<RewardData> free = Season()->ClaimFreeReward(3);
    ASSERT_NE(free, nullptr);
    // Index 3 is the fourth level, and 2 coins times 4 make 8.
    EXPECT_EQ(free->amount, 8);
    EXPECT_EQ(Season()->ClaimFreeReward(3), nullptr);
    EXPECT_EQ(Season()->ClaimPremiumReward(0), nullptr);  // no pass

    Season()->PurchasePremiumPass();
    EXPECT_TRUE(Season()->CanClaimPremiumReward(3));
    // The generic claim takes each level in order, the free reward first.
    std::vector<std::string> order;
    // The loop ends when ClaimReward returns null. Levels 0 to 3 on two tracks are 8 rewards; the
    // free one of index 3 was taken above, so 7 remain and "Level 4 Coins" is not among them.
    while (const std::shared_ptr<RewardData> reward = Season()->ClaimReward())
        order.push_back(reward->description);
    EXPECT_EQ(order, (std::vector<std::string>{"Level 1 Coins", "Level 1 Premium Coins", "Level 2 Coins",
                                               "Level 2 Premium Coins", "Level 3 Coins",
                                               "Level 3 Premium Energy", "Level 4 Premium Coins"}));
    EXPECT_FALSE(Season()->CanClaim());
    EXPECT_EQ(Season()->GetClaimedFreeRewardsCount(), 4);
    EXPECT_EQ(Season()->GetClaimedPremiumRewardsCount(), 4);
}

TEST_F(SeasonPassTest, ClaimAllOfALevelTakesBothTracks) {
    ReachLevel(1);
    Season()->PurchasePremiumPass();
    // Level 0 is open from the beginning, so reaching level 1 opens two levels on two tracks,
    // which makes 4. Claiming all of level 1 leaves the 2 of level 0.
    EXPECT_EQ(Season()->GetAvailableRewardCount(), 4);
    EXPECT_EQ(Season()->ClaimAllRewards(1).size(), 2u);
    EXPECT_EQ(Season()->ClaimAllRewards(1).size(), 0u);
    EXPECT_EQ(Season()->GetAvailableRewardCount(), 2);
}

TEST_F(SeasonPassTest, TheSeasonEndsOnThe26thAndANewOneStartsFresh) {
    ReachLevel(5);
    Season()->PurchasePremiumPass();
    // The last minute of the 25th still belongs to the season; the state changes at midnight.
    JumpTo(At(2025, 3, 25, 23, 59));
    EXPECT_EQ(Season()->State(), EventState::Active);
    EXPECT_EQ(Record().currentLevel, 5);

    JumpTo(At(2025, 3, 26, 0, 0));
    EXPECT_EQ(Season()->State(), EventState::NotStarted);
    // The record is already cleared when the season ends, not only when the next one starts, and
    // the pass goes with it.
    EXPECT_EQ(Record().currentLevel, 0);
    EXPECT_FALSE(Record().hasPremiumPass);
    LogCapture log;
    Season()->AddStars(3, "Order Completion");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[SeasonPass] Cannot add stars - event not active. State: NotStarted"));
    EXPECT_EQ(Record().totalStarsEarned, 0);

    JumpTo(At(2025, 4, 1, 0, 0));
    EXPECT_EQ(Season()->State(), EventState::Active);
    Season()->AddStars(3, "Order Completion");
    EXPECT_EQ(Record().currentStars, 3);
}

TEST_F(SeasonPassTest, ARecordOfALastSeasonDoesNotCarryIntoTheNextAtAColdStart) {
    ReachLevel(4);
    // The update on the 20th still lies within the March season, so the record there holds level
    // 4.
    JumpTo(At(2025, 3, 20));
    // Only the clock is moved here, with no pass over the events. The end of March thus goes by
    // without the game seeing it, and the restart has to tell from the record that it belongs to
    // an earlier season.
    lumi::Clock::SetFixed(At(2025, 4, 5));
    RestartEvents();
    EXPECT_EQ(Season()->State(), EventState::Active);
    EXPECT_EQ(Record().currentLevel, 0);
    EXPECT_EQ(Record().totalStarsEarned, 0);

    // Within one season the record stays across a restart.
    ReachLevel(2);
    RestartEvents();
    EXPECT_EQ(Record().currentLevel, 2);
}

TEST_F(SeasonPassTest, ClaimArraysShorterThanTheLevelsAreFilledOut) {
    ReachLevel(1);
    // The record claims level 30 with the pass, but has one entry for the free track and none for
    // the premium track, where 50 of each are needed.
    Season()->Progress()->customData =
        R"({"currentLevel":30,"currentStars":0,"totalStarsEarned":300,"hasPremiumPass":true,)"
        R"("claimedFreeRewards":[true],"claimedPremiumRewards":[]})";
    RestartEvents();
    EXPECT_EQ(Record().claimedFreeRewards.size(), 50u);
    EXPECT_EQ(Record().claimedPremiumRewards.size(), 50u);
    // The one entry that was there keeps its meaning: the free reward of level 0 is still claimed.
    // The entries filled in count as unclaimed, so premium level 30 can be taken.
    EXPECT_FALSE(Season()->CanClaimFreeReward(0));
    EXPECT_TRUE(Season()->CanClaimPremiumReward(30));
    EXPECT_NE(Season()->ClaimPremiumReward(30), nullptr);
}

TEST(SeasonPassDefinitionTest, EmptyLevelsOrStarsGiveZeroPercentagesNotADivision) {
    // The definition goes straight to a controller here. Read from a file, both numbers would have
    // been raised to 1, so this is the way to reach the zero cases of the two percentages.
    auto definition = std::make_shared<SeasonPassDefinition>();
    definition->eventId = "season_pass";
    definition->totalLevels = 0;
    definition->starsPerLevel = 0;
    auto progress = std::make_shared<EventProgress>("season_pass", lumi::LocalDateTime(2025, 3, 2));
    SeasonPassController controller;
    controller.Initialize(definition, progress, {});
    const SeasonPassProgressInfo info = controller.BuildProgressInfo();
    EXPECT_EQ(info.progressPercentage, 0.0f);
    EXPECT_EQ(info.starsProgressPercentage, 0.0f);
    EXPECT_FALSE(controller.CanClaim());
}

TEST(SeasonPassDefinitionTest, ItIsValidWithOneRowALevel) {
    SeasonPassDefinition definition;
    definition.eventId = "season_pass";
    // 49 rows are one short of the levels a new definition has; with 50 the same definition
    // becomes valid. It is prepared again after each change of the rows.
    definition.rewards = EventManager::CreateSeasonPassRewards(49);
    definition.PrepareForSerialization();
    EXPECT_FALSE(definition.IsValid());
    definition.rewards = EventManager::CreateSeasonPassRewards(50);
    definition.PrepareForSerialization();
    EXPECT_TRUE(definition.IsValid());
}

TEST(SeasonPassCountdownTest, TheCountdownReadsBySeasonLength) {
    using lumi::TimeSpan;
    struct Row {
        TimeSpan left;
        int seasonDays;
        std::string text;
    };
    const auto hours = [](double h) { return TimeSpan::FromHours(h); };
    // The time left runs to the end of the season. 27 days are more than a season of 25, so it has
    // yet to begin, in 27 - 25 = 2 days. Below a day the text changes to hours and minutes, then
    // to minutes and seconds, the second part always with two digits: 5:07 and 42:09.
    for (const Row& row : {Row{hours(27 * 24 + 5), 25, "2 روز تا شروع"}, Row{hours(3 * 24 + 4), 25, "3 روز"},
                           Row{hours(5) + TimeSpan::FromMinutes(7), 25, "5:07"},
                           Row{TimeSpan::FromMinutes(42) + TimeSpan::FromSeconds(9), 25, "42:09"},
                           Row{TimeSpan(), 25, "تمام شد!"},
                           // A season of 31 days 27 days before its end has started.
                           Row{hours(27 * 24 + 5), 31, "27 روز"}})
        EXPECT_EQ(SeasonPassWindowController::CountdownText(row.left, row.seasonDays), row.text);
}

}  // namespace
