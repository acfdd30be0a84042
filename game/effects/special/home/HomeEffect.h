#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/effects/EffectTimer.h"
#include "game/effects/ItemEffect.h"
#include "game/storage/save/EffectStateData.h"

class HomeEffectConfig;
class HomeItemController;
class ItemData;

// The home's neglect clock: each full interval without a dedication freezes a random item of the
// board. A dedication ends the current interval early without a freeze; a punishment item freezes
// one at once. The clock is a named timer of the time service while the game runs and the start of
// the current interval (Unix seconds, UTC) across saves, so every interval missed while the game
// was closed freezes one item at load, at most 10.
class HomeEffect : public ItemEffect {
public:
    static constexpr const char* kName = "HomeEffect";
    static constexpr const char* kTimerPrefix = "home_neglect_";
    static constexpr int kMaxOfflineFreezes = 10;

    HomeEffect() : HomeEffect(nullptr) {}
    explicit HomeEffect(const HomeEffectConfig* config);

    int64_t lastInteractionTimestamp = 0;  // start of the current interval; 0: never
    bool completeWithTime = true;          // false between a dedication and the early end it causes
    std::string homeUniqueId;              // "home_{x}_{y}", fixed when applied
    std::function<void(ItemData*)> OnRewardGiven;
    std::function<void()> OnPunishmentApplied;
    std::function<void()> OnNeglected;

    const HomeEffectConfig* Config() const { return config; }
    std::string GetNeglectTimerId() const { return kTimerPrefix + homeUniqueId; }

    const char* TypeName() const override { return "HomeEffect"; }
    // Takes hold of a home view and arms the clock for the time until neglect.
    void ApplyEffect(ItemControllerBase& item) override;
    // The clock stops.
    void RemoveEffect(ItemControllerBase& item) override;
    void OnMergeAttempt(ItemControllerBase&, ItemControllerBase&) override {}

    // A dedication (true, with its reward) or a punishment item (true, isPunishment); false for
    // anything else.
    bool TryDedicateItem(const std::string& itemId, ItemData*& rewardItem, bool& isPunishment);
    void RegisterNeglectTimer();
    void ScheduleNextNeglectTimer();
    void OnNeglectTimerComplete();
    void ResetNeglectTimer();
    // Seconds until the next freeze: the interval less what has passed of the current one.
    float GetTimeUntilNeglect() const;
    float GetTimeSinceLastInteraction() const;
    // Freezes one random item that is neither a machine nor frozen, dusty or under a dust cover.
    void ApplyFrozenToRandomItem();
    // Freezes one item for each whole interval missed (at most 10); the next interval starts now.
    void HandleOfflineTime(int64_t secondsOffline);
    void SetHomeState(int64_t lastInteractionTime);

    HomeEffectData CaptureState() const { return {lastInteractionTimestamp}; }

private:
    void StartTimer(float seconds);

    const HomeEffectConfig* config;
    lumi::Ref<HomeItemController> homeController;
    EffectTimer timer;
};
