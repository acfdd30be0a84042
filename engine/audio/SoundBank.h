#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace lumi {

// The clips synthesised at start-up, by name: one effect for each name asked for and the music
// loop. Clips stay where they are for the bank's life, so sources may keep pointers to them.
class SoundBank {
public:
    static constexpr std::string_view kMusic = "Music";

    // Makes the music loop and an effect for each name; names already made are kept.
    void Synthesise(std::span<const std::string_view> effectNames);
    // The clip of that name, or none.
    const AudioClip* Find(std::string_view name) const;
    size_t Size() const { return clips_.size(); }

private:
    std::map<std::string, AudioClip, std::less<>> clips_;
};

}  // namespace lumi
