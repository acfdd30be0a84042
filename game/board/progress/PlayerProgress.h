#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/board/progress/PlayerProgressData.h"

class LevelUpWindowProperties;
struct RewardData;

// The player's balances and standing: coins, gems, energy with its maximum, XP and level, a
// pending level-up and this run's completed orders. Every change dispatches its GameSignals
// signal. Energy regenerates one point every 120 s below the maximum on the time service's
// "EnergyRegeneration" timer, anchored on a UTC timestamp, and time away is credited on load.
class PlayerProgress {
public:
    static constexpr int BASE_XP_REQUIRED = 100;
    static constexpr float XP_MULTIPLIER = 1.5f;
    static constexpr int DEFAULT_MAX_ENERGY = 100;
    static constexpr float ENERGY_REGENERATION_TIME = 120.0f;
    static constexpr int HARD_CAP_ENERGY = 9999;
    static constexpr const char* ENERGY_TIMER_ID = "EnergyRegeneration";

    // What a level-up pays; without a source the level pays 100 energy.
    using LevelRewardSource = std::function<std::vector<std::shared_ptr<RewardData>>(int level)>;

    // Balances.
    static int Coins() { return _data.coins; }
    static int GetCoins() { return _data.coins; }
    static int Gems() { return _data.gems; }
    static int GetGems() { return _data.gems; }
    static int Energy() { return _data.energy; }
    static int GetEnergy() { return _data.energy; }
    static int MaxEnergy() { return _data.maxEnergy; }
    static int GetMaxEnergy() { return _data.maxEnergy; }
    static int XP() { return _data.xp; }
    static int CurrentXP() { return _data.xp; }
    static int Level() { return _data.level; }
    static int CurrentLevel() { return _data.level; }

    // XP against the curve of the stored level.
    static int XPRequiredForNextLevel() { return GetXPRequiredForLevel(_data.level + 1); }
    static int XPRequiredForCurrentLevel() { return GetXPRequiredForLevel(_data.level); }
    static int XPProgressForCurrentLevel() { return _data.xp - XPRequiredForCurrentLevel(); }
    static int XPNeededForNextLevel() { return XPRequiredForNextLevel() - _data.xp; }
    // Not clamped: above 1 while a level-up is pending.
    static float LevelProgress();

    static float EnergyPercentage();
    static bool HasOverflowEnergy() { return _data.energy > _data.maxEnergy; }
    static int OverflowEnergy() {
        return _data.energy > _data.maxEnergy ? _data.energy - _data.maxEnergy : 0;
    }
    static int64_t GetLastEnergyUpdateTime() { return _lastEnergyUpdateTime; }
    static bool HasPendingLevelUp() { return _isLevelUpPending; }
    static int GetPendingLevel() { return _pendingLevel; }

    // Total XP needed to reach the level: 0 up to level 1, then the sum of the steps
    // 100 × 1.5^(i − 2) for i = 2 .. level, each rounded half to even. Thresholds beyond the
    // range of int (past level 40) answer the largest int.
    static int GetXPRequiredForLevel(int level);
    // The largest level whose threshold the XP reaches; 0 for negative XP.
    static int CalculateLevelFromXP(int xp);
    // The highest level the XP table reaches (the largest int of XP reaches it).
    static int MaxLevel() { return CalculateLevelFromXP(INT_MAX); }

    static std::map<std::string, std::shared_ptr<Order>> LoadCompletedOrders() {
        return _data.completedOrders;
    }
    static PlayerProgressData GetSaveData() { return _data; }

    // Changes.
    static void AddCoins(int amount);
    static bool SpendCoins(int amount);
    static void AddGems(int amount);
    static bool SpendGems(int amount);
    static void SetCoins(int amount);
    static void SetGems(int amount);
    static void SetXP(int amount);
    static void SetLevel(int level);
    static void SetMaxEnergy(int maxEnergy) { _data.maxEnergy = maxEnergy; }
    // Records an order completed in this run, replacing an earlier entry of its id.
    static void SaveOrderCompletion(const std::shared_ptr<Order>& order);
    // Adds XP and, when it reaches a higher level, announces the level-up; the stored level
    // changes only in CompleteLevelUp, which the level-up window calls when it is done.
    // A level that is pending and not committed yet is announced once, however much XP follows.
    static void AddXP(int amount);
    static void CompleteLevelUp();
    // While held, a level reached is pending at once (and saved as its XP) but its level-up is
    // announced only when the last hold is released: an order completion holds it until its
    // coins have landed.
    static void HoldLevelUpAnnouncement() { ++announcementHolds_; }
    static void ReleaseLevelUpAnnouncement();
    // Announces the level-up of XP saved beyond the stored level's threshold (the game was left
    // before a level-up landed); nothing otherwise.
    static void ResumePendingLevelUp();

    static void SetEnergy(int amount, bool updateTimer, bool updateTimestamp);
    static void SetEnergyWithTimestamp(int amount, int64_t timestamp, bool updateTimer);
    static void AddEnergy(int amount);
    static bool SpendEnergy(int amount);
    // Seconds left in the current 120 s regeneration cycle; 0 at or above the maximum.
    static float GetRemainingTimeForCurrentCycle();

    // Start-up: keeps the record, anchors energy on now and announces every balance.
    static void Initialize();
    // Applies a saved game (none: a new record) and credits the energy regenerated in the
    // seconds since the saved energy timestamp.
    static void LoadSaveData(const PlayerProgressData* saveData, double energyTimePassed,
                             int64_t lastEnergyUpdateTimestamp);
    // A new player's record, announced.
    static void ResetProgress();

    static void SetLevelRewardSource(LevelRewardSource source) { _levelRewardSource = std::move(source); }
    static std::vector<std::shared_ptr<RewardData>> GetLevelUpRewards(int level);

    // A fresh store as at first use: new record, no timestamp, no pending level-up, no reward source.
    static void ResetForTests();

private:
    static void DispatchAll();
    static void AnnounceLevelUp(const std::shared_ptr<LevelUpWindowProperties>& properties);
    static void UpdateEnergyTimer();
    static void StartEnergyRegenerationTimer();
    static void OnEnergyTimerComplete();
    static void RegenerateOnePoint();

    static inline PlayerProgressData _data;
    static inline int64_t _lastEnergyUpdateTime = 0;
    static inline bool _isLevelUpPending = false;
    static inline int _pendingLevel = 0;
    static inline LevelRewardSource _levelRewardSource;
    static inline int announcementHolds_ = 0;
    static inline std::shared_ptr<LevelUpWindowProperties> heldAnnouncement_;
};
