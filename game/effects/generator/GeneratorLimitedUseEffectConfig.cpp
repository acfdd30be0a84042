/*
 * Reads the limited-use settings from a data asset and builds effects from them. Each effect keeps
 * a reference to this config, so the config has to stay alive and in place while they exist.
 */
#include "game/effects/generator/GeneratorLimitedUseEffectConfig.h"

#include "game/board/assets/AssetReader.h"
#include "game/effects/generator/GeneratorLimitedUseEffect.h"

std::unique_ptr<ItemEffect> GeneratorLimitedUseEffectConfig::CreateEffectInstance() const {
    return std::make_unique<GeneratorLimitedUseEffect>(*this);
}

void GeneratorLimitedUseEffectConfig::Read(AssetReader& reader) {
    EffectConfig::Read(reader);
    reader.Field("maxGenerations", maxGenerations);
    reader.Field("readyColor", readyColor);
    reader.Field("lowUsesColor", lowUsesColor);
    reader.Field("emptyColor", emptyColor);
    reader.Field("emptyGeneratorSprite", emptyGeneratorSprite);
    reader.Field("usesRemainingTextColor", usesRemainingTextColor);
    reader.Field("usesRemainingTextSize", usesRemainingTextSize);
}
