/*
 * Makes clips on the calling thread or a worker and merges them into one map. A background batch
 * stays in pending_ until Collect or Wait takes it in; Find sees only what has been merged, which
 * is why a new batch starts by waiting for the old one.
 */
#include "engine/audio/SoundBank.h"

#include <vector>

#include "engine/audio/EffectSounds.h"
#include "engine/audio/MusicLoop.h"

namespace lumi {

SoundBank::~SoundBank() {
    Wait();
}

SoundBank::Clips SoundBank::Make(const std::vector<std::string>& effectNames, bool withMusic) {
    Clips made;
    if (withMusic)
        made.emplace(kMusic, SynthesiseMusicLoop(std::string(kMusic)));
    for (const std::string& name : effectNames) {
        // A name may be listed twice, as Missing checks only against the bank.
        if (!made.contains(name))
            made.emplace(name, SynthesiseEffect(name));
    }
    return made;
}

std::vector<std::string> SoundBank::Missing(std::span<const std::string_view> effectNames) const {
    std::vector<std::string> missing;
    for (std::string_view name : effectNames) {
        if (!Find(name))
            missing.emplace_back(name);
    }
    return missing;
}

void SoundBank::Synthesise(std::span<const std::string_view> effectNames) {
    Wait();
    clips_.merge(Make(Missing(effectNames), !Find(kMusic)));
}

void SoundBank::SynthesiseInBackground(std::span<const std::string_view> effectNames) {
    Wait();
    // The missing names are worked out before the worker starts, and Make is static and touches no
    // member, so clips_ needs no lock.
    pending_ = std::async(std::launch::async, &SoundBank::Make, Missing(effectNames), !Find(kMusic));
}

bool SoundBank::Collect() {
    if (!pending_.valid())
        return true;
    if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    clips_.merge(pending_.get());
    return true;
}

void SoundBank::Wait() {
    if (pending_.valid())
        clips_.merge(pending_.get());
}

const AudioClip* SoundBank::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace lumi
