/*
 * Checks the XP curve of PlayerProgress and the two-stage level-up built on it. A gain through
 * AddXP raises the XP total at once but only announces a level it reaches; that level stays
 * pending until CompleteLevelUp, or the callback carried by the window properties, stores it. The
 * fixture writes the four signals into one list, each with the level stored at that moment, so a
 * test can compare order and state together. PlayerProgress is used through static calls, so the
 * steps of a test build on each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/signal/Signal.h"
#include "game/board/GameSignals.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/orders/Order.h"
#include "game/orders/levelup/LevelUpWindowProperties.h"
#include "tests/game/support/ServiceTest.h"

namespace {

using lumi::Signals;

struct Threshold {
    int level;
    int xp;
};

// The steps between levels grow by half and are rounded one by one before they are summed: 100,
// 150, 225, then 338 for 337.5, which gives 813 at level 5. Level 15 shows the difference:
// rounding just the final sum would give 58186, not 58187.
TEST(PlayerProgressXPTest, ThresholdsFollowTheCurve) {
    for (const Threshold& t :
         {Threshold{0, 0}, Threshold{1, 0}, Threshold{2, 100}, Threshold{3, 250}, Threshold{4, 475},
          Threshold{5, 813}, Threshold{6, 1319}, Threshold{7, 2078}, Threshold{8, 3217}, Threshold{9, 4926},
          Threshold{10, 7489}, Threshold{15, 58187}, Threshold{40, 1474310765}}) {
        EXPECT_EQ(PlayerProgress::GetXPRequiredForLevel(t.level), t.xp) << "level " << t.level;
    }
}

// Levels 0 and 1 share the threshold 0 and the larger one wins, so 0 XP is level 1 and -1 falls to
// level 0. The pairs 99/100 and 249/250 sit on the two sides of a threshold.
TEST(PlayerProgressXPTest, TheLevelIsTheLargestWhoseThresholdIsReached) {
    for (const Threshold& t :
         {Threshold{0, -1}, Threshold{1, 0}, Threshold{1, 99}, Threshold{2, 100}, Threshold{2, 249},
          Threshold{3, 250}, Threshold{3, 300}, Threshold{10, 7489}}) {
        EXPECT_EQ(PlayerProgress::CalculateLevelFromXP(t.xp), t.level) << t.xp << " XP";
    }
}

TEST(PlayerProgressXPTest, ThresholdsPastTheIntRangeNeitherWrapNorHang) {
    // T(41) is beyond the range of int: no XP total reaches it.
    EXPECT_EQ(PlayerProgress::GetXPRequiredForLevel(41), INT_MAX);
    // A sum over a million steps would leave the int range early on, so the calculation has to
    // stop at the cap.
    EXPECT_EQ(PlayerProgress::GetXPRequiredForLevel(1000000), INT_MAX);
    // INT_MAX is also what the capped threshold of level 41 returns, so comparing the total with
    // that value alone would wrongly give 41 here.
    EXPECT_EQ(PlayerProgress::CalculateLevelFromXP(INT_MAX), 40);
    // Starts at 2 because levels 0 and 1 are equal, and ends at 41 because the thresholds above it
    // share the same cap.
    for (int level = 2; level <= 41; ++level)
        EXPECT_GT(PlayerProgress::GetXPRequiredForLevel(level),
                  PlayerProgress::GetXPRequiredForLevel(level - 1));
}

// Records the progress signals in the order they are dispatched. The last level-up properties are
// kept as a shared pointer, so they can be read, and their callback run, after the dispatch has
// ended.
class PlayerProgressLevelTest : public ServiceTest {
protected:
    PlayerProgressLevelTest() {
        Signals::Get<GameSignals::LevelUpSignal>().AddListener(
            this, [this](std::shared_ptr<LevelUpWindowProperties> p) {
                Note("LevelUp " + std::to_string(p->NewLevel()) + " from " +
                     std::to_string(p->PreviousLevel()) + " at " + std::to_string(p->CurrentXP()));
                lastLevelUp = p;
            });
        Signals::Get<GameSignals::PlayerLevelUpSignal>().AddListener(
            this, [this](int level) { Note("PlayerLevelUp " + std::to_string(level)); });
        Signals::Get<GameSignals::XPChangedSignal>().AddListener(this, [this](int xp, int next) {
            Note("XPChanged " + std::to_string(xp) + " " + std::to_string(next));
        });
        Signals::Get<GameSignals::LevelChangedSignal>().AddListener(this, [this](int level, int xp) {
            Note("LevelChanged " + std::to_string(level) + " " + std::to_string(xp));
        });
    }
    // Every signal notes the level stored while it is dispatched.
    void Note(const std::string& what) {
        events.push_back(what + " (stored " + std::to_string(PlayerProgress::CurrentLevel()) + ")");
    }

    std::vector<std::string> events;
    std::shared_ptr<LevelUpWindowProperties> lastLevelUp;
};

TEST_F(PlayerProgressLevelTest, ALevelUpIsAnnouncedFirstAndCommittedOnlyByCompleteLevelUp) {
    // Exactly the threshold of level 2. The window signal comes first and XPChanged last, and the
    // next threshold is still reported as 100 because level 1 is the stored one.
    PlayerProgress::AddXP(100);
    EXPECT_EQ(events,
              (std::vector<std::string>{"LevelUp 2 from 1 at 0 (stored 1)", "PlayerLevelUp 2 (stored 1)",
                                        "XPChanged 100 100 (stored 1)"}));
    EXPECT_TRUE(PlayerProgress::HasPendingLevelUp());
    EXPECT_EQ(PlayerProgress::CurrentLevel(), 1);

    events.clear();
    // The first pair of parentheses fetches the callback, the second runs it; it commits the level
    // just as CompleteLevelUp would.
    lastLevelUp->OnLevelUpComplete()();
    EXPECT_EQ(events, (std::vector<std::string>{"LevelChanged 2 100 (stored 2)"}));
    EXPECT_FALSE(PlayerProgress::HasPendingLevelUp());
    EXPECT_EQ(PlayerProgress::GetPendingLevel(), 0);

    events.clear();
    // With nothing pending, a second completion must stay silent, or listeners would see the same
    // level change twice.
    PlayerProgress::CompleteLevelUp();
    EXPECT_TRUE(events.empty());
}

TEST_F(PlayerProgressLevelTest, OneGainCanJumpSeveralLevels) {
    // 300 XP passes both 100 and 250, so there is a single announcement for level 3 and none for
    // level 2. Progress is not clamped to 1: 300 of the 100 XP that level 1 needs is 3.
    PlayerProgress::AddXP(300);
    ASSERT_TRUE(lastLevelUp);
    EXPECT_EQ(lastLevelUp->NewLevel(), 3);
    EXPECT_EQ(lastLevelUp->PreviousLevel(), 1);
    EXPECT_FLOAT_EQ(PlayerProgress::LevelProgress(), 3);  // measured against the stored level 1
    PlayerProgress::CompleteLevelUp();
    EXPECT_EQ(PlayerProgress::CurrentLevel(), 3);
    // XP is a running total that a level-up does not reset, so the remainder is the level 4
    // threshold minus all XP earned.
    EXPECT_EQ(PlayerProgress::XPNeededForNextLevel(), 475 - 300);
}

// A level-up is announced once: an order completed while the level-up's rewards still fly must
// not open the window (and pay the level) a second time.
TEST_F(PlayerProgressLevelTest, AGainWhileALevelIsPendingAnnouncesOnlyAHigherLevel) {
    PlayerProgress::AddXP(100);
    // 150 XP is still level 2, which is already pending, so the properties of the first
    // announcement stay in place.
    PlayerProgress::AddXP(50);
    EXPECT_EQ(lastLevelUp->NewLevel(), 2);
    EXPECT_EQ(lastLevelUp->CurrentXP(), 0);
    // 350 XP passes 250 and replaces the pending level 2 by 3. The previous level is still 1,
    // since level 2 was never stored.
    PlayerProgress::AddXP(200);
    EXPECT_EQ(lastLevelUp->NewLevel(), 3);
    EXPECT_EQ(lastLevelUp->PreviousLevel(), 1);
    EXPECT_EQ(PlayerProgress::GetPendingLevel(), 3);
    PlayerProgress::CompleteLevelUp();
    EXPECT_EQ(PlayerProgress::CurrentLevel(), 3);
}

TEST_F(PlayerProgressLevelTest, XPSavedPastTheStoredLevelIsAnnouncedAgainOnce) {
    PlayerProgressData saved;
    saved.level = 1;
    // 260 XP belongs to level 3 while the level says 1: the state left behind when a game is saved
    // between announcement and completion.
    saved.xp = 260;
    PlayerProgress::LoadSaveData(&saved, 0, 0);
    events.clear();
    PlayerProgress::ResumePendingLevelUp();
    PlayerProgress::ResumePendingLevelUp();
    ASSERT_TRUE(lastLevelUp);
    EXPECT_EQ(lastLevelUp->NewLevel(), 3);
    EXPECT_EQ(lastLevelUp->PreviousLevel(), 1);
    // The prefix does not match the "PlayerLevelUp" entries, so this counts window announcements
    // alone; the second resume must add none.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& line) { return line.starts_with("LevelUp"); }),
              1);
}

TEST_F(PlayerProgressLevelTest, AGainBelowTheNextThresholdOnlyChangesXP) {
    PlayerProgress::AddXP(99);
    EXPECT_EQ(events, (std::vector<std::string>{"XPChanged 99 100 (stored 1)"}));
    EXPECT_FALSE(PlayerProgress::HasPendingLevelUp());
}

TEST_F(PlayerProgressLevelTest, XPStopsAtTheEndOfTheIntRange) {
    PlayerProgress::SetXP(INT_MAX - 10);
    // The sum is 90 past INT_MAX and has to be capped before it is formed in int, where overflow
    // is undefined.
    PlayerProgress::AddXP(100);
    EXPECT_EQ(PlayerProgress::XP(), INT_MAX);
    EXPECT_EQ(PlayerProgress::GetPendingLevel(), 40);
}

TEST_F(PlayerProgressLevelTest, ALevelPaysEnergyUnlessARewardSourceIsSet) {
    PlayerProgress::AddXP(100);
    ASSERT_EQ(lastLevelUp->Rewards().size(), 1u);
    // Read before the next AddXP, which replaces lastLevelUp and may release this reward.
    const RewardData& energy = *lastLevelUp->Rewards()[0];
    EXPECT_EQ(energy.type, RewardData::RewardType::Energy);
    EXPECT_EQ(energy.amount, 100);
    EXPECT_EQ(energy.source, "Level 2 Reward");

    PlayerProgress::CompleteLevelUp();
    std::vector<int> asked;
    PlayerProgress::SetLevelRewardSource([&](int level) {
        asked.push_back(level);
        return std::vector<std::shared_ptr<RewardData>>{};
    });
    // Brings the total to 250, the level 3 threshold. The source is asked once, for the new level,
    // and its empty answer is taken as it is, with no fallback to energy.
    PlayerProgress::AddXP(150);
    EXPECT_EQ(asked, (std::vector<int>{3}));
    EXPECT_TRUE(lastLevelUp->Rewards().empty());
}

TEST_F(PlayerProgressLevelTest, BalancesSpendOnlyWhatIsThere) {
    PlayerProgress::AddCoins(40);
    EXPECT_FALSE(PlayerProgress::SpendCoins(41));
    EXPECT_TRUE(PlayerProgress::SpendCoins(40));
    EXPECT_EQ(PlayerProgress::Coins(), 0);
    // Gems start at 30 here and coins at 0, so 31 is one too many. A refused spend leaves the
    // balance whole, or spending exactly 30 would fail next.
    EXPECT_FALSE(PlayerProgress::SpendGems(31));
    EXPECT_TRUE(PlayerProgress::SpendGems(30));
    EXPECT_EQ(PlayerProgress::Gems(), 0);
}

TEST_F(PlayerProgressLevelTest, CompletedOrdersAreKeptByIdAndHandedOutAsCopies) {
    auto first = std::make_shared<Order>();
    first->orderId = "o1";
    auto again = std::make_shared<Order>();
    again->orderId = "o1";
    PlayerProgress::SaveOrderCompletion(first);
    PlayerProgress::SaveOrderCompletion(again);
    auto orders = PlayerProgress::LoadCompletedOrders();
    ASSERT_EQ(orders.size(), 1u);
    // Compares pointers, not contents: the later order with the same id has replaced the first.
    EXPECT_EQ(orders["o1"], again);
    // Emptying the returned map must not reach the stored one.
    orders.clear();
    EXPECT_EQ(PlayerProgress::GetSaveData().completedOrders.size(), 1u);
}

}  // namespace
