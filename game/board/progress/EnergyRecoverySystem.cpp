#include "game/board/progress/EnergyRecoverySystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/clock/Clock.h"
#include "engine/clock/LocalDateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Settings.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "game/board/progress/EnergyRecoverySignals.h"
#include "game/board/progress/PlayerProgress.h"

void EnergyRecoverySystem::Start() {
    // Time before this run is credited by the progress store when the saved game loads.
    SaveLastEnergyTime();
}

void EnergyRecoverySystem::Update() {
    if (!enableAutoRecovery || isAway_ || IsEnergyFull())
        return;
    timeSinceLastRecovery += lumi::Time::DeltaTime();
    if (timeSinceLastRecovery < 60 / energyRecoveryRate)
        return;
    RecoverEnergy(1);
    timeSinceLastRecovery = 0;
}

void EnergyRecoverySystem::OnDestroy() {
    SaveLastEnergyTime();
}

void EnergyRecoverySystem::OnApplicationPause(bool paused) {
    paused ? Leave() : Return();
}

void EnergyRecoverySystem::OnApplicationFocus(bool focused) {
    focused ? Return() : Leave();
}

void EnergyRecoverySystem::Leave() {
    // A pause and a focus loss are one absence, starting at the first of them.
    if (isAway_)
        return;
    isAway_ = true;
    SaveLastEnergyTime();
}

void EnergyRecoverySystem::Return() {
    if (!isAway_)
        return;
    isAway_ = false;
    if (recoverWhenOffline)
        HandleOfflineEnergyRecovery();
}

void EnergyRecoverySystem::HandleOfflineEnergyRecovery() {
    const std::string text = lumi::Settings::GetString(LAST_ENERGY_TIME_KEY, "");
    lumi::LocalDateTime since;
    if (text.empty() || !lumi::LocalDateTime::TryParseDefault(text, since))
        return;
    const double minutes = (lumi::Clock::LocalNow() - since).TotalMinutes();
    if (minutes < 0) {
        // The clock reads earlier than the time kept: the time away counts from now.
        SaveLastEnergyTime();
        return;
    }
    // Never more points than the bar can hold, however long ago the time kept says.
    const double earned = std::min(std::floor(minutes * energyRecoveryRate), double{PlayerProgress::HARD_CAP_ENERGY});
    const auto points = static_cast<int>(earned);
    if (points <= 0)
        return;
    RecoverEnergy(points);
    lumi::Log::Info(lumi::Format("Recovered {0} energy from {1:F1} minutes offline", points, minutes));
    ShowOfflineEnergyPopup(points, static_cast<float>(minutes));
    // The minutes credited are used up; what is left of a point still counts next time.
    lumi::Settings::SetString(LAST_ENERGY_TIME_KEY, since.AddMinutes(points / energyRecoveryRate).ToString());
    lumi::Settings::Save();
}

void EnergyRecoverySystem::SaveLastEnergyTime() {
    lumi::Settings::SetString(LAST_ENERGY_TIME_KEY, lumi::Clock::LocalNow().ToString());
    lumi::Settings::Save();
}

void EnergyRecoverySystem::ShowOfflineEnergyPopup(int energyRecovered, float minutesOffline) {
    lumi::Signals::Get<OfflineEnergyRecoveredSignal>().Dispatch(energyRecovered, minutesOffline);
}

void EnergyRecoverySystem::RecoverEnergy(int amount) {
    if (!IsEnergyFull())
        PlayerProgress::AddEnergy(amount);
}

float EnergyRecoverySystem::GetTimeUntilNextRecovery() const {
    return enableAutoRecovery ? 60 / energyRecoveryRate - timeSinceLastRecovery : -1;
}

bool EnergyRecoverySystem::IsEnergyFull() const {
    return PlayerProgress::Energy() >= PlayerProgress::MaxEnergy();
}
