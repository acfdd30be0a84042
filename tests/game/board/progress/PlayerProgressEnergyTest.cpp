/*
 * Tests how the player's energy is spent, regenerates, is capped and is credited after time away.
 * Below the maximum of 100 a timer hands back one point per 120-second cycle, and the time of the
 * last update fixes where in that cycle the player is. The fixture supplies the timer service and
 * records energy signals, so the tests can compare value, timer, timestamp and signals. The
 * parameterised test loads saved games with different absences and checks the credited energy and
 * the moved timestamp.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/signal/Signal.h"
#include "game/board/GameSignals.h"
#include "game/board/progress/PlayerProgress.h"
#include "tests/game/support/ServiceTest.h"

namespace {

using lumi::Clock;
using lumi::Signals;

class PlayerProgressEnergyTest : public ServiceTest {
protected:
    PlayerProgressEnergyTest() {
        Signals::Get<GameSignals::EnergyChangedSignal>().AddListener(
            this, [this](int e) { energySignals.push_back(e); });
    }
    bool TimerRuns() const { return time->HasTimer(PlayerProgress::ENERGY_TIMER_ID); }
    float TimerLeft() const { return time->GetRemainingTime(PlayerProgress::ENERGY_TIMER_ID); }

    TimeManager* time = AddTimeManager();
    std::vector<int> energySignals;
};

TEST_F(PlayerProgressEnergyTest, ANewPlayerIsAnnouncedAtStartUpWithoutARegenerationTimer) {
    std::vector<std::string> order;
    Signals::Get<GameSignals::CoinsChangedSignal>().AddListener(
        this, [&](int v) { order.push_back("coins " + std::to_string(v)); });
    Signals::Get<GameSignals::GemsChangedSignal>().AddListener(
        this, [&](int v) { order.push_back("gems " + std::to_string(v)); });
    Signals::Get<GameSignals::EnergyChangedSignal>().AddListener(
        this, [&](int v) { order.push_back("energy " + std::to_string(v)); });
    Signals::Get<GameSignals::LevelChangedSignal>().AddListener(this, [&](int l, int xp) {
        order.push_back("level " + std::to_string(l) + " " + std::to_string(xp));
    });
    Signals::Get<GameSignals::XPChangedSignal>().AddListener(this, [&](int xp, int next) {
        order.push_back("xp " + std::to_string(xp) + " " + std::to_string(next));
    });

    PlayerProgress::Initialize();
    // Each signal comes exactly once and in this order. The level signal carries level and XP,
    // hence "level 1 0"; the XP signal carries XP and a second number for the next level, hence
    // "xp 0 100".
    EXPECT_EQ(order, (std::vector<std::string>{"coins 0", "gems 30", "energy 100", "level 1 0", "xp 0 100"}));
    EXPECT_EQ(PlayerProgress::GetLastEnergyUpdateTime(), Clock::UtcUnixSeconds());
    EXPECT_FALSE(TimerRuns());
}

TEST_F(PlayerProgressEnergyTest, SpendingFromFullRegeneratesAtTheEndOfTheCurrentCycle) {
    PlayerProgress::Initialize();
    Clock::Advance(50);
    EXPECT_TRUE(PlayerProgress::SpendEnergy(1));
    EXPECT_EQ(PlayerProgress::Energy(), 99);
    // The cycle counts from the last update, not from the spending: 50 of 120 seconds have passed,
    // so 70 remain.
    EXPECT_FLOAT_EQ(TimerLeft(), 70);

    Run(69);
    EXPECT_EQ(PlayerProgress::Energy(), 99);
    lumi::LogCapture log;
    Run(1);
    EXPECT_EQ(PlayerProgress::Energy(), 100);
    EXPECT_FALSE(TimerRuns());
    EXPECT_TRUE(log.Contains("[Energy] Full — regen stopped"));
}

TEST_F(PlayerProgressEnergyTest, SpendingInTheLastSecondOfACycleGivesThePointBackAtOnce) {
    PlayerProgress::Initialize();
    // One second of the cycle is left. The point is then returned within SpendEnergy itself and no
    // timer stays behind, yet listeners still see 99 between the two 100s.
    Clock::Advance(119);
    lumi::LogCapture log;
    PlayerProgress::SpendEnergy(1);
    EXPECT_EQ(PlayerProgress::Energy(), 100);
    EXPECT_FALSE(TimerRuns());
    EXPECT_TRUE(log.Contains("[Energy] Immediate regen tick. Now 100/100"));
    EXPECT_EQ(energySignals, (std::vector<int>{100, 99, 100}));
}

TEST_F(PlayerProgressEnergyTest, RegenerationAddsAPointEveryCycleUpToTheMaximum) {
    PlayerProgress::Initialize();
    PlayerProgress::SpendEnergy(3);
    // Spending leaves 97; one cycle gives 98 and restarts the 120 seconds, and two more reach 100
    // and end the timer.
    Run(120);
    EXPECT_EQ(PlayerProgress::Energy(), 98);
    EXPECT_EQ(PlayerProgress::GetLastEnergyUpdateTime(), Clock::UtcUnixSeconds());
    EXPECT_FLOAT_EQ(TimerLeft(), 120);
    Run(240);
    EXPECT_EQ(PlayerProgress::Energy(), 100);
    EXPECT_FALSE(TimerRuns());
    Run(240);
    EXPECT_EQ(PlayerProgress::Energy(), 100);
}

TEST_F(PlayerProgressEnergyTest, SpendingMoreThanThereIsChangesNothing) {
    PlayerProgress::Initialize();
    // Drops the signal sent by Initialize, so that anything recorded from here on comes from the
    // refused spending.
    energySignals.clear();
    EXPECT_FALSE(PlayerProgress::SpendEnergy(101));
    EXPECT_EQ(PlayerProgress::Energy(), 100);
    EXPECT_TRUE(energySignals.empty());
}

TEST_F(PlayerProgressEnergyTest, EnergyAboveTheMaximumIsKeptUpToTheHardCap) {
    PlayerProgress::Initialize();
    PlayerProgress::SpendEnergy(20);
    ASSERT_TRUE(TimerRuns());
    Clock::Advance(30);
    // 80 + 50 = 130 goes past the maximum, which stops the timer and moves the timestamp to now,
    // so the 30 seconds already waited are given up. The percentage stays at 1 and the excess is
    // reported apart as 30.
    PlayerProgress::AddEnergy(50);
    EXPECT_EQ(PlayerProgress::Energy(), 130);
    EXPECT_EQ(PlayerProgress::GetLastEnergyUpdateTime(), Clock::UtcUnixSeconds());
    EXPECT_FALSE(TimerRuns());
    EXPECT_EQ(PlayerProgress::EnergyPercentage(), 1);
    EXPECT_TRUE(PlayerProgress::HasOverflowEnergy());
    EXPECT_EQ(PlayerProgress::OverflowEnergy(), 30);

    PlayerProgress::AddEnergy(20000);
    EXPECT_EQ(PlayerProgress::Energy(), PlayerProgress::HARD_CAP_ENERGY);
    PlayerProgress::SetEnergy(-5, true, false);
    EXPECT_EQ(PlayerProgress::Energy(), 0);
}

TEST_F(PlayerProgressEnergyTest, WithoutATimeServiceEnergyStillChanges) {
    lumi::Object::Destroy(&time->GetObject());
    PlayerProgress::Initialize();
    EXPECT_TRUE(PlayerProgress::SpendEnergy(10));
    EXPECT_EQ(PlayerProgress::Energy(), 90);
    EXPECT_EQ(energySignals.back(), 90);
}

// One absence and its expected result. timestampMoved is how far the saved time advances in
// seconds, which is the part of the absence already paid out in whole cycles.
struct AwayCase {
    int savedEnergy;
    double secondsAway;
    int loadedEnergy;
    int64_t timestampMoved;
};

void PrintTo(const AwayCase& c, std::ostream* out) {
    *out << c.savedEnergy << " energy, " << c.secondsAway << " s away";
}

class EnergyCreditTest : public PlayerProgressEnergyTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(EnergyCreditTest, TimeAwayIsCreditedInWholeCyclesFromTheSavedTimestamp) {
    const AwayCase& c = GetParam();
    PlayerProgressData saved;
    saved.coins = 7;
    saved.xp = 260;
    saved.level = 3;
    saved.energy = c.savedEnergy;
    // The cast drops fractions: half a second away becomes 0, so the saved time equals now.
    const int64_t savedTimestamp = Clock::UtcUnixSeconds() - static_cast<int64_t>(c.secondsAway);

    PlayerProgress::LoadSaveData(&saved, c.secondsAway, savedTimestamp);
    EXPECT_EQ(PlayerProgress::Energy(), c.loadedEnergy);
    EXPECT_EQ(PlayerProgress::GetLastEnergyUpdateTime(), savedTimestamp + c.timestampMoved);
    EXPECT_EQ(PlayerProgress::Coins(), 7);
    EXPECT_EQ(PlayerProgress::CurrentLevel(), 3);
    EXPECT_EQ(TimerRuns(), c.loadedEnergy < 100);
}

// 1000 s hold 8 whole cycles, so 40 becomes 48 and the time moves 960 s, leaving 40 s towards the
// next point. 20000 s hold 166 cycles, but 60 points are enough to reach 100, so the time moves 60
// * 120 = 7200 s. Half a second earns nothing, and 130 is above the maximum and stays.
INSTANTIATE_TEST_SUITE_P(Cases, EnergyCreditTest,
                         ::testing::Values(AwayCase{40, 1000, 48, 960}, AwayCase{40, 20000, 100, 7200},
                                           AwayCase{40, 0.5, 40, 0}, AwayCase{130, 5000, 130, 0}));

TEST_F(PlayerProgressEnergyTest, ALoadWithoutTimestampOrRecordStartsFromNow) {
    PlayerProgressData saved;
    saved.energy = 50;
    // A timestamp of 0 counts as none: the load takes the present time and a full cycle starts.
    PlayerProgress::LoadSaveData(&saved, 0, 0);
    EXPECT_EQ(PlayerProgress::GetLastEnergyUpdateTime(), Clock::UtcUnixSeconds());
    EXPECT_FLOAT_EQ(TimerLeft(), 120);

    PlayerProgress::AddCoins(5);
    // Without a record the values of a new player replace what was there, including the 5 coins
    // just added.
    PlayerProgress::LoadSaveData(nullptr, 0, 0);
    EXPECT_EQ(PlayerProgress::Coins(), 0);
    EXPECT_EQ(PlayerProgress::Energy(), 100);
}

TEST_F(PlayerProgressEnergyTest, AResetAnnouncesANewPlayer) {
    PlayerProgress::AddCoins(10);
    PlayerProgress::SpendGems(20);
    std::vector<int> gems;
    // Added after the spending, so the one expected 30 comes from the reset.
    Signals::Get<GameSignals::GemsChangedSignal>().AddListener(this, [&](int v) { gems.push_back(v); });
    PlayerProgress::ResetProgress();
    EXPECT_EQ(gems, (std::vector<int>{30}));
    EXPECT_EQ(PlayerProgress::Coins(), 0);
    EXPECT_EQ(energySignals.back(), 100);
}

}  // namespace
