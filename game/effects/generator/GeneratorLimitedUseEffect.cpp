/*
 * Keeps the count of uses a limited generator has left, starting from the config's maximum. The
 * config is held by reference, not copied, so it must outlive every effect made from it.
 */
#include "game/effects/generator/GeneratorLimitedUseEffect.h"

#include <algorithm>

#include "game/board/generators/LimitedGeneratorItemController.h"
#include "game/effects/generator/GeneratorLimitedUseEffectConfig.h"

GeneratorLimitedUseEffect::GeneratorLimitedUseEffect(const GeneratorLimitedUseEffectConfig& useConfig)
    : ItemEffect("GeneratorLimitedUse"),
      generationsRemaining(useConfig.maxGenerations),
      maxGenerations(useConfig.maxGenerations),
      config(useConfig) {}

void GeneratorLimitedUseEffect::ApplyEffect(ItemControllerBase& item) {
    isActive = true;
    // An item of another type is still marked active but gets no change of looks.
    if (auto* generator = dynamic_cast<LimitedGeneratorItemController*>(&item))
        generator->ApplyVisualSettingsFromConfig(config);
}

void GeneratorLimitedUseEffect::RemoveEffect(ItemControllerBase& /*item*/) {
    isActive = false;
}

void GeneratorLimitedUseEffect::DecrementGenerations() {
    generationsRemaining = std::max(0, generationsRemaining - 1);
}
