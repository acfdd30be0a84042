/*
 * Tests energy recovery both while the game runs and after an absence, on a clock the tests move.
 * The fixture starts from 50 energy and records the amounts that the offline signal announces.
 * Away moves the clock alone, as between a pause and the return. A stored time setting links the
 * two sides: the system writes it and relies on it when the player comes back.
 */
#include "game/board/progress/EnergyRecoverySystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/clock/Clock.h"
#include "engine/data/Settings.h"
#include "engine/signal/Signal.h"
#include "game/board/progress/EnergyRecoverySignals.h"
#include "game/board/progress/PlayerProgress.h"
#include "tests/game/support/ServiceTest.h"

namespace {

using lumi::Clock;
using lumi::Settings;

class EnergyRecoverySystemTest : public ServiceTest {
protected:
    EnergyRecoverySystemTest() {
        PlayerProgress::SetEnergy(50, false, false);
        lumi::Signals::Get<OfflineEnergyRecoveredSignal>().AddListener(
            this, [this](int energy, float) { credited.push_back(energy); });
    }
    void Away(double seconds) { Clock::Advance(seconds); }

    EnergyRecoverySystem* recovery = scene.CreateObject("Energy")->AddComponent<EnergyRecoverySystem>();
    std::vector<int> credited;
};

TEST_F(EnergyRecoverySystemTest, TimeBeforeTheRunIsLeftToTheLoadedGame) {
    // A time half an hour old is in place before the first step. That step must add nothing and
    // overwrite it with the present time.
    Settings::SetString(EnergyRecoverySystem::LAST_ENERGY_TIME_KEY, kStart.AddMinutes(-30).ToString());
    scene.Step(0.01f);
    EXPECT_EQ(PlayerProgress::Energy(), 50);
    EXPECT_EQ(Settings::GetString(EnergyRecoverySystem::LAST_ENERGY_TIME_KEY), kStart.ToString());
}

TEST_F(EnergyRecoverySystemTest, OneAbsenceIsCreditedOnceThoughPauseAndFocusBothReport) {
    scene.Step(0.01f);
    scene.SendApplicationFocus(false);
    scene.SendApplicationPause(true);
    // 10 whole minutes give 10 points. Two reports of the return follow, and together they may
    // credit them just once.
    Away(10 * 60 + 30);
    scene.SendApplicationPause(false);
    scene.SendApplicationFocus(true);
    EXPECT_EQ(PlayerProgress::Energy(), 60);
    EXPECT_EQ(credited, (std::vector<int>{10}));

    // The half minute left over counts towards the next absence.
    scene.SendApplicationPause(true);
    Away(40);
    scene.SendApplicationPause(false);
    EXPECT_EQ(PlayerProgress::Energy(), 60);
    EXPECT_TRUE(credited.size() == 1);
}

TEST_F(EnergyRecoverySystemTest, RunningRecoveryAddsAPointAMinuteWhileBelowTheMaximum) {
    Run(59);
    EXPECT_EQ(PlayerProgress::Energy(), 50);
    Run(1);
    EXPECT_EQ(PlayerProgress::Energy(), 51);
    EXPECT_FLOAT_EQ(recovery->GetTimeUntilNextRecovery(), 60);

    recovery->EnableAutoRecovery(false);
    Run(120);
    EXPECT_EQ(PlayerProgress::Energy(), 51);
    EXPECT_EQ(recovery->GetTimeUntilNextRecovery(), -1);
}

TEST_F(EnergyRecoverySystemTest, NothingIsGatheredWhileAway) {
    scene.Step(0.01f);
    scene.SendApplicationFocus(false);
    // Half a minute away and half a minute running would earn a point if they were added up; the
    // energy staying at 50 shows they are not.
    Run(30);
    scene.SendApplicationFocus(true);
    EXPECT_EQ(PlayerProgress::Energy(), 50);
    Run(30);
    EXPECT_EQ(PlayerProgress::Energy(), 50);
}

TEST_F(EnergyRecoverySystemTest, AnUnreadableStoredTimeCreditsNothing) {
    scene.Step(0.01f);
    scene.SendApplicationPause(true);
    // Written after the pause, so that the return finds this text and not a time stored by the
    // pause.
    Settings::SetString(EnergyRecoverySystem::LAST_ENERGY_TIME_KEY, "not a time");
    Away(3600);
    scene.SendApplicationPause(false);
    EXPECT_EQ(PlayerProgress::Energy(), 50);
    EXPECT_TRUE(credited.empty());
}

TEST_F(EnergyRecoverySystemTest, RecoveryOnlyStartsBelowTheMaximum) {
    // The first call starts below the maximum and is not cut off there: 50 + 500 = 550. The second
    // starts above it and adds nothing.
    recovery->RecoverEnergy(500);
    EXPECT_EQ(PlayerProgress::Energy(), 550);
    recovery->RecoverEnergy(1);
    EXPECT_EQ(PlayerProgress::Energy(), 550);
    EXPECT_TRUE(recovery->IsEnergyFull());
}

}  // namespace
