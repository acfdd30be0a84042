#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/effects/EffectTimer.h"
#include "game/effects/ItemEffect.h"
#include "game/effects/special/SpecialItemStates.h"

class TransmuterCooldownEffectConfig;

// The transmuter's state: idle, working on an input (a named timer of the time service while the
// game runs, its start time in Unix seconds across saves) or holding its output ready.
class TransmuterCooldownEffect : public ItemEffect {
public:
    static constexpr const char* kName = "TransmuterCooldown";
    static constexpr const char* kTimerPrefix = "transmuter_";

    explicit TransmuterCooldownEffect(const TransmuterCooldownEffectConfig& config);

    // Runs when a transmutation completes; the view sets it.
    std::function<void()> OnTransmutationCompleteCallback;

    bool IsTransmuting() const { return isTransmuting; }
    bool HasOutputReady() const { return hasOutputReady; }
    const std::string& InputItemId() const { return inputItemId; }
    const std::string& OutputItemId() const { return outputItemId; }
    float CooldownDuration() const { return cooldownDuration; }
    const TransmuterCooldownEffectConfig& Config() const { return config; }
    const std::string& TransmuterId() const { return transmuterId; }
    int64_t StartTimestamp() const { return startTimestamp; }
    // Seconds of work left: the timer's while it runs, else start + duration - now; 0 when idle.
    float RemainingCooldown() const;
    // 0 when the work begins, 1 when it is done (1 for a working time of 0).
    float CooldownProgress() const;

    const char* TypeName() const override { return "TransmuterCooldownEffect"; }
    // Takes hold of a transmuter view: its colours and countdown from the config.
    void ApplyEffect(ItemControllerBase& item) override;
    void RemoveEffect(ItemControllerBase& item) override;
    void OnMergeAttempt(ItemControllerBase&, ItemControllerBase&) override {}

    // Idle again: no input, no output, no timer.
    void ResetState();
    void StartTransmutation(std::string input, std::string output);
    void OnTransmutationComplete();
    void CollectOutput() { ResetState(); }
    // A saved or stored state: a transmutation that was running goes on from its start time (the
    // full working time from now when the start is not known) or is ready when that time is up.
    void SetState(std::string input, std::string output, bool transmuting, bool ready, int64_t startedAt);
    // For a state saved without its start time: takes the time away off the running work.
    void AdjustCooldownForTimePassed(int64_t timePassedSeconds);

    TransmuterSaveState CaptureState() const;

private:
    void ArmTimer(float remaining);

    const TransmuterCooldownEffectConfig& config;
    float cooldownDuration;
    bool isTransmuting = false;
    bool hasOutputReady = false;
    std::string inputItemId;
    std::string outputItemId;
    std::string transmuterId;
    int64_t startTimestamp = 0;
    EffectTimer timer;
};
