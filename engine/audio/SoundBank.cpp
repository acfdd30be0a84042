#include "engine/audio/SoundBank.h"

#include "engine/audio/EffectSounds.h"
#include "engine/audio/MusicLoop.h"

namespace lumi {

void SoundBank::Synthesise(std::span<const std::string_view> effectNames) {
    if (!Find(kMusic))
        clips_.emplace(kMusic, SynthesiseMusicLoop(std::string(kMusic)));
    for (std::string_view name : effectNames) {
        if (!Find(name))
            clips_.emplace(name, SynthesiseEffect(std::string(name)));
    }
}

const AudioClip* SoundBank::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace lumi
