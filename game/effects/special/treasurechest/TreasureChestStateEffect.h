#pragma once

#include "game/effects/ItemEffect.h"
#include "game/storage/save/EffectStateData.h"

class TreasureChestStateEffectConfig;

// A treasure chest's uses left and whether it has been opened (it has dropped at least once).
// Counted, not timed: time away changes nothing.
class TreasureChestStateEffect : public ItemEffect {
public:
    static constexpr const char* kName = "Treasure Chest State";

    explicit TreasureChestStateEffect(const TreasureChestStateEffectConfig& config);

    int GenerationsRemaining() const { return generationsRemaining; }
    bool IsOpened() const { return isOpened; }
    int MaxGenerations() const { return maxGenerations; }
    bool CanMergeWhenOpened() const { return canMergeWhenOpened; }
    const TreasureChestStateEffectConfig& Config() const { return config; }

    void SetState(int remaining, bool opened);
    // One use less; the first use opens the chest.
    void DecrementGenerations();

    const char* TypeName() const override { return "TreasureChestStateEffect"; }
    // Takes hold of a chest view: its look from the config.
    void ApplyEffect(ItemControllerBase& item) override;
    void RemoveEffect(ItemControllerBase&) override { isActive = false; }
    void OnMergeAttempt(ItemControllerBase&, ItemControllerBase&) override {}

    TreasureChestEffectData CaptureState() const {
        return {generationsRemaining, isOpened, maxGenerations, canMergeWhenOpened};
    }

private:
    const TreasureChestStateEffectConfig& config;
    int generationsRemaining;
    bool isOpened = false;
    int maxGenerations;
    bool canMergeWhenOpened;
};
