#pragma once

#include <future>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace lumi {

// The synthesised clips, by name: one effect for each name asked for and the music loop. Clips
// stay where they are for the bank's life, so sources may keep pointers to them.
class SoundBank {
public:
    static constexpr std::string_view kMusic = "Music";

    SoundBank() = default;
    SoundBank(SoundBank&&) = default;
    SoundBank& operator=(SoundBank&&) = default;
    // Waits for a synthesis still under way.
    ~SoundBank();

    // Makes the music loop and an effect for each name; names already made are kept.
    void Synthesise(std::span<const std::string_view> effectNames);
    // The same on a worker thread, so that start-up need not wait for it: the clips join the
    // bank at the first Collect after the worker is done. A second call while one is under way
    // waits for the first.
    void SynthesiseInBackground(std::span<const std::string_view> effectNames);
    // Takes in the clips of a finished background synthesis, without waiting; true when none is
    // under way any more.
    bool Collect();
    // Waits for a background synthesis under way and takes its clips in.
    void Wait();
    // The clip of that name, or none (also while it is still being made).
    const AudioClip* Find(std::string_view name) const;
    size_t Size() const { return clips_.size(); }

private:
    using Clips = std::map<std::string, AudioClip, std::less<>>;

    std::vector<std::string> Missing(std::span<const std::string_view> effectNames) const;
    static Clips Make(const std::vector<std::string>& effectNames, bool withMusic);

    Clips clips_;
    std::future<Clips> pending_;
};

}  // namespace lumi
