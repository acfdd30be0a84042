/*
 * Keeps a chest's remaining uses and opened flag. The limits are copied from the config at
 * construction, while the config itself stays a reference for the looks; the controller changes
 * the state and redraws afterwards.
 */
#include "game/effects/special/treasurechest/TreasureChestStateEffect.h"

#include <algorithm>

#include "game/effects/special/treasurechest/TreasureChestItemController.h"
#include "game/effects/special/treasurechest/TreasureChestStateEffectConfig.h"

TreasureChestStateEffect::TreasureChestStateEffect(const TreasureChestStateEffectConfig& chestConfig)
    : ItemEffect(kName),
      config(chestConfig),
      generationsRemaining(chestConfig.maxGenerations),
      maxGenerations(chestConfig.maxGenerations),
      canMergeWhenOpened(chestConfig.defaultCanMergeWhenOpened) {}

// With a maximum of 10, a saved 15 becomes 10 and -3 becomes 0. The inner max keeps the bounds in
// order for a negative maximum, since std::clamp is undefined when low exceeds high.
void TreasureChestStateEffect::SetState(int remaining, bool opened) {
    // A saved chest never holds more uses than a new one.
    generationsRemaining = std::clamp(remaining, 0, std::max(maxGenerations, 0));
    isOpened = opened;
}

void TreasureChestStateEffect::DecrementGenerations() {
    if (generationsRemaining > 0)
        --generationsRemaining;
    if (!isOpened && generationsRemaining < maxGenerations)
        isOpened = true;
}

void TreasureChestStateEffect::ApplyEffect(ItemControllerBase& item) {
    isActive = true;
    if (auto* chest = dynamic_cast<TreasureChestItemController*>(&item))
        chest->ApplyVisualSettingsFromConfig(config);
}
