#pragma once

#include <algorithm>

#include "game/effects/ItemEffect.h"
#include "game/storage/save/EffectStateData.h"

class GeneratorLimitedUseEffectConfig;

// The uses a limited generator has left. Each item it produces takes one; the limited generator
// view leaves the board when none is left.
class GeneratorLimitedUseEffect : public ItemEffect {
public:
    // Starts with the config's number of uses.
    explicit GeneratorLimitedUseEffect(const GeneratorLimitedUseEffectConfig& config);

    int GenerationsRemaining() const { return generationsRemaining; }
    int MaxGenerations() const { return maxGenerations; }
    bool IsEmpty() const { return generationsRemaining <= 0; }
    const GeneratorLimitedUseEffectConfig& Config() const { return config; }

    const char* TypeName() const override { return "GeneratorLimitedUseEffect"; }
    // Activates the effect and gives a limited generator view the config's looks.
    void ApplyEffect(ItemControllerBase& item) override;
    void RemoveEffect(ItemControllerBase& item) override;
    void OnMergeAttempt(ItemControllerBase&, ItemControllerBase&) override {}

    // The uses left, from 0 to the uses it started with: a saved generator never holds more.
    void SetState(int remainingGenerations) {
        generationsRemaining = std::clamp(remainingGenerations, 0, std::max(maxGenerations, 0));
    }
    // One use less, never below 0.
    void DecrementGenerations();
    bool CanGenerate() const { return generationsRemaining > 0; }

    GeneratorLimitedUseEffectData CaptureState() const { return {generationsRemaining, maxGenerations}; }

private:
    int generationsRemaining;
    int maxGenerations;
    const GeneratorLimitedUseEffectConfig& config;
};
