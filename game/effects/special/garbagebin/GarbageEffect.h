#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/effects/EffectTimer.h"
#include "game/effects/ItemEffect.h"
#include "game/effects/special/SpecialItemStates.h"

class GarbageEffectConfig;
class GarbageItemController;

// What a garbage bin holds: one thrown-in item, kept for the retention time (a named timer of
// the time service while the game runs, the time it went in across saves) and deleted for good
// when that runs out.
class GarbageEffect : public ItemEffect {
public:
    static constexpr const char* kName = "GarbageEffect";
    static constexpr const char* kTimerPrefix = "garbage_";

    GarbageEffect() : GarbageEffect(nullptr) {}
    explicit GarbageEffect(const GarbageEffectConfig* config);

    bool hasStoredItem = false;
    std::string storedItemId;
    int64_t storageStartTimestamp = 0;  // Unix seconds (UTC); 0 when nothing is held
    std::string garbageUniqueId;        // "garbage_{x}_{y}", fixed when applied
    // Runs when the held item is deleted by time while the game runs.
    std::function<void()> OnItemExpiredCallback;

    const GarbageEffectConfig* Config() const { return config; }
    // The config's retention, or 60 s without one.
    float RetentionDuration() const;
    std::string GetTimerId() const { return kTimerPrefix + garbageUniqueId; }

    const char* TypeName() const override { return "GarbageEffect"; }
    // Takes hold of a bin view; a held item goes on with the time it has left, or is gone.
    void ApplyEffect(ItemControllerBase& item) override;
    // The retention stops and the held item is gone.
    void RemoveEffect(ItemControllerBase& item) override;
    void OnMergeAttempt(ItemControllerBase&, ItemControllerBase&) override {}

    // Holds the item for `retentionSeconds`; one already held is lost.
    void StoreItem(const std::string& itemId, float retentionSeconds);
    // Lets go of the held item (the caller puts it back on the board).
    void RetrieveItem();
    void OnRetentionExpired();
    // Seconds left: the timer's while it runs, else start + retention - now; 0 when empty.
    float GetRemainingRetentionTime() const;
    // The share of the retention still left, from 1 down to 0; 0 when empty.
    float GetTimerProgress() const;

    // Loading: the saved fields; the start time decides what is left of the retention.
    void SetGarbageState(bool hasItem, int64_t startTimestamp, std::string itemId);
    void AdjustForTimePassed(int64_t timePassedSeconds, float retentionDuration);
    void PauseTimer() { timer.Pause(); }
    void ResumeTimer() { timer.Resume(); }

    GarbageEffectData CaptureState() const { return {hasStoredItem, storedItemId, storageStartTimestamp}; }

private:
    void Clear();

    const GarbageEffectConfig* config;
    EffectTimer timer;
};
