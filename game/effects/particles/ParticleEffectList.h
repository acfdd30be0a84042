#pragma once

#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "game/board/assets/DataAsset.h"
#include "game/effects/particles/EffectData.h"

// The particle pool's content (assets/Data/Effects/Particles.json): each entry names one burst of
// particles (thrown out at once, then fading and shrinking), how long it stays out and how many
// instances the pool keeps ready.
//   {"asset": "ParticleEffects", "kind": "ParticleEffectList", "effects": [
//     {"effectName": "BubblePop", "duration": 1, "poolSize": 5, "count": 16,
//      "lifetime": [0.3, 0.7], "speed": [80, 200], "angle": [0, 360], "size": [5, 11],
//      "colorA": "#bdf0ffff", "colorB": "#ffffffcc", "gravity": [0, -150], "sprite": ""}]}
class ParticleEffectList : public DataAsset {
public:
    struct Entry {
        std::string effectName;
        float duration = 2;
        bool useObjectPool = true;
        int poolSize = 5;
        int count = 12;  // particles the burst throws out at once
        lumi::ParticleConfig particles;
    };

    std::vector<Entry> effects;

    // The pool's entries, each with a template that builds its particle burst.
    std::vector<EffectData> ToEffectData() const;

    void Read(AssetReader& reader) override;
};
