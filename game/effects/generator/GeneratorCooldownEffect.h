#pragma once

#include <cstdint>
#include <string>

#include "game/effects/ItemEffect.h"
#include "game/storage/save/EffectStateData.h"

class GeneratorCooldownEffectConfig;

// Counts the items a generator has produced; after the set number the generator rests for the
// set time, then counting starts again. The rest runs on a named timer of the time service while
// the game runs and on its start time (Unix seconds, UTC) across saves. The generator view draws
// the count and the rest from this effect.
class GeneratorCooldownEffect : public ItemEffect {
public:
    static constexpr const char* kTimerPrefix = "generator_cooldown_";

    GeneratorCooldownEffect();
    explicit GeneratorCooldownEffect(const GeneratorCooldownEffectConfig* config);

    int generationsCount = 0;  // since the last rest; it stays at the maximum during a rest
    bool isOnCooldown = false;
    std::string generatorId;             // the generator view's id; part of the timer's name
    int64_t cooldownStartTimestamp = 0;  // 0 when not resting

    // The config's values, or the effect's own without a config.
    int MaxGenerationsBeforeCooldown() const;
    void SetMaxGenerationsBeforeCooldown(int count) { _maxGenerationsBeforeCooldown = count; }
    float CooldownDuration() const;
    void SetCooldownDuration(float seconds) { _cooldownDuration = seconds; }
    const GeneratorCooldownEffectConfig* Config() const { return config; }

    const char* TypeName() const override { return "GeneratorCooldownEffect"; }
    // Re-arms a rest found in the restored state, then lets a generator view take this effect.
    void ApplyEffect(ItemControllerBase& item) override;
    // Stops the rest's timer; the count and the rest are kept.
    void RemoveEffect(ItemControllerBase& item) override;
    void OnMergeAttempt(ItemControllerBase&, ItemControllerBase&) override {}

    // Sets the config and the id on an effect the generator already carries, and activates it.
    void Initialize(const GeneratorCooldownEffectConfig* cooldownConfig, std::string id);
    // Counts one produced item; the item that reaches the maximum starts the rest.
    void IncrementGeneration(ItemControllerBase& item);
    bool CanGenerate() const { return !isOnCooldown; }
    void StartCooldown(ItemControllerBase& item);
    // Ends the rest (its timer, or the speed-up) and starts counting from 0.
    void EndCooldown(ItemControllerBase& item);
    // Seconds of rest left: the timer's while it runs, else from the start time; 0 when not resting.
    float GetRemainingCooldownTime() const;
    std::string GetTimerId() const { return kTimerPrefix + generatorId; }

    // A rest restored from a save goes on with the time it has left, or ends when none is left.
    void RestoreCooldownTimer(ItemControllerBase& item);
    void EndCooldownAfterLoad(ItemControllerBase& item);
    // On load, before the effect is added: a rest that ran out while the game was closed is over.
    // The start time alone decides; the seconds away only tell that time has passed.
    void AdjustCooldownForTimePassed(int64_t timePassedSeconds);

    // The saved form of the effect's state, and back.
    GeneratorCooldownEffectData CaptureState() const;
    void RestoreState(const GeneratorCooldownEffectData& state);

private:
    // Registers (or re-arms) the rest's timer; its completion ends the rest.
    void ArmTimer(ItemControllerBase& item, float seconds);
    // Leaves the rest without telling anyone.
    void ClearCooldown();
    int64_t RemainingSeconds() const;

    const GeneratorCooldownEffectConfig* config = nullptr;
    int _maxGenerationsBeforeCooldown = 0;
    float _cooldownDuration = 0;
};
