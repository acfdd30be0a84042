/*
 * Registers the particle list's asset kind and a scene service that creates the effect manager
 * from that list. The asset is looked up when the service runs, not at registration. Without it
 * the manager starts with no entries, so playing any effect only logs a warning.
 */
#include "game/effects/particles/ParticlesFeature.h"

#include <vector>

#include "engine/core/Object.h"
#include "game/board/assets/DataAssetKinds.h"
#include "game/board/assets/DataAssets.h"
#include "game/effects/particles/EffectManager.h"
#include "game/effects/particles/ParticleEffectList.h"
#include "game/scene/SceneServices.h"

void ParticlesFeature::Register() {
    DataAssetKinds::Register<ParticleEffectList>("ParticleEffectList");
    // The pool draws over the windows, so it lives on the canvas.
    SceneServices::Add([](lumi::Scene&, lumi::Object& canvas) {
        const auto* particles = DataAssets::Find<ParticleEffectList>("ParticleEffects");
        canvas.CreateChild("EffectManager")
            ->AddComponent<EffectManager>(particles ? particles->ToEffectData() : std::vector<EffectData>{});
    });
}
