/*
 * Registers the effect database as a loadable asset kind and EffectConfig as a base kind.
 */
#include "game/effects/EffectsFeature.h"

#include "game/board/assets/DataAssetKinds.h"
#include "game/effects/EffectConfig.h"
#include "game/effects/EffectDatabase.h"

void EffectsFeature::Register() {
    DataAssetKinds::Register<EffectDatabase>("EffectDatabase");
    DataAssetKinds::RegisterBase<EffectConfig>("EffectConfig");
}
