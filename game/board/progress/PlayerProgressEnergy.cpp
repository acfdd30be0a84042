// Energy of the progress store: changes, regeneration on the time service, loading and reset.
#include <algorithm>
#include <cmath>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/signal/Signal.h"
#include "engine/text/Format.h"
#include "game/board/GameSignals.h"
#include "game/board/progress/PlayerProgress.h"
#include "game/board/time/TimeManager.h"

using lumi::Format;
using lumi::Log;
using lumi::Signals;

namespace {

int64_t Now() {
    return lumi::Clock::UtcUnixSeconds();
}

// Takes 64 bits so that callers can add before narrowing to int. A sum of 9990 + 50 = 10040 comes
// out as 9999, and a negative one as 0.
int WithinEnergyCap(int64_t energy) {
    return static_cast<int>(std::clamp<int64_t>(energy, 0, PlayerProgress::HARD_CAP_ENERGY));
}

void DispatchEnergy(int energy) {
    Signals::Get<GameSignals::EnergyChangedSignal>().Dispatch(energy);
}

}  // namespace

// The requested amount is clamped before anything is compared or stored. Below the maximum and
// without updateTimestamp the old timestamp stays, so a cycle already running is not restarted: 40
// s into it, going from 50 to 40 energy still leaves 80 s to the next point.
void PlayerProgress::SetEnergy(int amount, bool updateTimer, bool updateTimestamp) {
    const int energy = WithinEnergyCap(amount);
    const int old = _data.energy;
    _data.energy = energy;
    if (energy >= _data.maxEnergy || updateTimestamp) {
        _lastEnergyUpdateTime = Now();
        Log::Info(Format("[Energy] Timestamp updated. {0} -> {1}  (max {2})", old, energy, _data.maxEnergy));
    } else {
        Log::Info(
            Format("[Energy] Changed (no timestamp). {0} -> {1}  (max {2})", old, energy, _data.maxEnergy));
    }
    // Goes out before the timer is updated, because starting the timer can grant a point at once
    // and dispatch again; listeners then see the two values in order.
    DispatchEnergy(energy);
    if (updateTimer)
        UpdateEnergyTimer();
}

// Keeps the given timestamp whatever the amount is, even at the maximum, where SetEnergy would
// move it to now.
void PlayerProgress::SetEnergyWithTimestamp(int amount, int64_t timestamp, bool updateTimer) {
    _data.energy = WithinEnergyCap(amount);
    _lastEnergyUpdateTime = timestamp;
    DispatchEnergy(_data.energy);
    if (updateTimer)
        UpdateEnergyTimer();
}

// Clamps the sum first, so the test against the maximum sees the amount that will be stored. With
// a maximum of 100, 95 + 10 gives 105, which is kept as overflow and moves the timestamp; 50 + 10
// gives 60 and leaves the running cycle alone.
void PlayerProgress::AddEnergy(int amount) {
    const int energy = WithinEnergyCap(static_cast<int64_t>(_data.energy) + amount);
    SetEnergy(energy, true, energy >= _data.maxEnergy);
}

// All or nothing: asking for 30 with 20 left returns false, with no change and no signal.
bool PlayerProgress::SpendEnergy(int amount) {
    if (_data.energy < amount)
        return false;
    SetEnergy(_data.energy - amount, true, false);
    return true;
}

float PlayerProgress::GetRemainingTimeForCurrentCycle() {
    if (_data.energy >= _data.maxEnergy)
        return 0;
    // A clock set back since the timestamp leaves a full cycle to wait, never more.
    const auto sinceTimestamp = static_cast<float>(std::max<int64_t>(0, Now() - _lastEnergyUpdateTime));
    // The timestamp may lie several cycles back, so only the remainder counts: 250 s leaves 10 s
    // into the current cycle and 110 s to wait. An exact multiple of 120 answers a full 120, not
    // 0.
    return ENERGY_REGENERATION_TIME - std::fmod(sinceTimestamp, ENERGY_REGENERATION_TIME);
}

// ---- Regeneration

void PlayerProgress::UpdateEnergyTimer() {
    TimeManager* time = TimeManager::Instance();
    if (!time)
        return;
    // Overflow counts as full here, so a reward above the maximum stops the timer, and it starts
    // again only once energy is below the maximum.
    if (_data.energy < _data.maxEnergy)
        StartEnergyRegenerationTimer();
    else if (time->HasTimer(ENERGY_TIMER_ID))
        time->StopTimer(ENERGY_TIMER_ID);
}

void PlayerProgress::StartEnergyRegenerationTimer() {
    TimeManager* time = TimeManager::Instance();
    if (!time || _data.energy >= _data.maxEnergy)
        return;
    float remaining = GetRemainingTimeForCurrentCycle();
    // With a second or less to go the point is granted now instead of registering a very short
    // timer. RegenerateOnePoint moves the timestamp to now, which is why the next wait is a whole
    // cycle.
    if (remaining <= 1) {
        RegenerateOnePoint();
        Log::Info(Format("[Energy] Immediate regen tick. Now {0}/{1}", _data.energy, _data.maxEnergy));
        if (_data.energy >= _data.maxEnergy)
            return;
        remaining = ENERGY_REGENERATION_TIME;
    }
    Log::Info(Format("[Energy] Starting regen timer — {0:F1}s until next tick", remaining));
    // The callback captures nothing, since the store's state is all static. The full cycle and the
    // rest of the current one are passed separately.
    time->RegisterTimer(
        ENERGY_TIMER_ID, ENERGY_REGENERATION_TIME, [] { OnEnergyTimerComplete(); }, true, remaining);
}

void PlayerProgress::OnEnergyTimerComplete() {
    RegenerateOnePoint();
    Log::Info(Format("[Energy] Regen tick. Now {0}/{1}", _data.energy, _data.maxEnergy));
    if (_data.energy < _data.maxEnergy) {
        // The tick has just moved the timestamp to now, so this registers the timer again under
        // the same id with a full cycle ahead.
        StartEnergyRegenerationTimer();
        return;
    }
    if (TimeManager* time = TimeManager::Instance())
        time->StopTimer(ENERGY_TIMER_ID);
    Log::Info("[Energy] Full — regen stopped");
}

// Expects energy below the maximum: the min would cut an overflow of 105 down to 100.
// StartEnergyRegenerationTimer checks this before it calls, and UpdateEnergyTimer stops the timer
// at the maximum.
void PlayerProgress::RegenerateOnePoint() {
    _data.energy = std::min(_data.energy + 1, _data.maxEnergy);
    _lastEnergyUpdateTime = Now();
    DispatchEnergy(_data.energy);
}

// ---- Start-up, loading and reset

void PlayerProgress::Initialize() {
    // Must precede the timer start, which works out the remaining time from this timestamp;
    // anchored on now, the first wait is a full cycle.
    _lastEnergyUpdateTime = Now();
    _isLevelUpPending = false;
    _pendingLevel = 0;
    StartEnergyRegenerationTimer();
    DispatchAll();
}

void PlayerProgress::LoadSaveData(const PlayerProgressData* saveData, double energyTimePassed,
                                  int64_t lastEnergyUpdateTimestamp) {
    if (!saveData) {
        _data = PlayerProgressData();
        _lastEnergyUpdateTime = Now();
        return;
    }
    const PlayerProgressData& saved = *saveData;
    _data.coins = saved.coins;
    _data.gems = saved.gems;
    _data.xp = saved.xp;
    _data.level = saved.level;
    _data.maxEnergy = saved.maxEnergy;
    _data.completedOrders = saved.completedOrders;
    // A timestamp later than now (the clock was set back) counts from now.
    _lastEnergyUpdateTime = lastEnergyUpdateTimestamp > 0 ? std::min(lastEnergyUpdateTimestamp, Now()) : Now();

    if (energyTimePassed >= 1 && saved.energy < saved.maxEnergy) {
        // Whole cycles only: the part of a cycle already run still counts towards the next point.
        const double missing = static_cast<double>(saved.maxEnergy) - saved.energy;
        // The limit to the missing points is applied as a double, before the cast, so a very long
        // absence cannot overflow. Saved at 90 of 100 with 300 s away, floor(2.5) gives 2 points
        // and 92 energy; the timestamp advances 240 s, and the other 60 s stay in the running
        // cycle.
        const auto points =
            static_cast<int64_t>(std::min(std::floor(energyTimePassed / ENERGY_REGENERATION_TIME), missing));
        _data.energy = WithinEnergyCap(static_cast<int64_t>(saved.energy) + points);
        if (points >= 1)
            _lastEnergyUpdateTime += points * static_cast<int64_t>(ENERGY_REGENERATION_TIME);
    } else {
        // Saved overflow comes back as it was, up to the hard cap.
        _data.energy = WithinEnergyCap(saved.energy);
    }
    // The pending state is not part of the record. ResumePendingLevelUp finds it again from XP
    // beyond the stored level's threshold.
    _isLevelUpPending = false;
    _pendingLevel = 0;

    DispatchAll();
    // Needs the timestamp and energy settled above, and follows the announcements because it may
    // grant a point itself.
    UpdateEnergyTimer();
    Log::Info(Format("[Load] Energy: {0} saved → {1} loaded ", saved.energy, _data.energy) +
              Format("(regen: {0}, offline: {1}s)", _data.energy - saved.energy, energyTimePassed));
}

void PlayerProgress::ResetProgress() {
    // Replaces the whole record, so completed orders are dropped and the maximum returns to its
    // default too.
    _data = PlayerProgressData();
    _lastEnergyUpdateTime = Now();
    _isLevelUpPending = false;
    _pendingLevel = 0;
    DispatchAll();
}
