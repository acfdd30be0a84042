#pragma once

#include "engine/core/Component.h"

// An optional, simpler energy recovery beside the progress store's own: energyRecoveryRate
// points a minute while the game runs, and the same rate for time spent away from it. The
// moment the player leaves (pause or focus loss) is kept under "LastEnergyTime"; each absence
// is credited once, on the first return, and time before this run is left to the store's
// load-time credit.
class EnergyRecoverySystem : public lumi::Component {
public:
    static constexpr const char* LAST_ENERGY_TIME_KEY = "LastEnergyTime";

    float energyRecoveryRate = 1;  // points per minute
    bool enableAutoRecovery = true;
    bool recoverWhenOffline = true;

    // Adds energy while it is below the maximum (the result may pass it, up to the hard cap).
    void RecoverEnergy(int amount);
    void ForceEnergyRecovery(int amount) { RecoverEnergy(amount); }
    void SetEnergyRecoveryRate(float rate) { energyRecoveryRate = rate; }
    void EnableAutoRecovery(bool enable) { enableAutoRecovery = enable; }
    // Seconds to the next point of the running recovery; -1 while it is off.
    float GetTimeUntilNextRecovery() const;
    bool IsEnergyFull() const;

    // Credits the minutes since "LastEnergyTime" and moves it on by the minutes credited.
    void HandleOfflineEnergyRecovery();
    void SaveLastEnergyTime();
    void ShowOfflineEnergyPopup(int energyRecovered, float minutesOffline);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Leave();
    void Return();

    float timeSinceLastRecovery = 0;
    bool isAway_ = false;  // between a pause or focus loss and the first return
};
