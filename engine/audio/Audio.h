#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"

namespace lumi {

// The game's way in to sound: the music source (looping), the effects source and the clips the
// layer owns. Init at start-up with the backend to play through, SynthesiseSounds (or its
// background form) for the clips,
// Shutdown before SDL goes away. Used before Init, it warns once and plays silently.
class Audio {
public:
    // Replaces any earlier backend (shutting it down first) and makes two fresh sources.
    static void Init(std::unique_ptr<AudioBackend> backend);
    // Makes an effect clip for each name and the music loop (SoundBank::kMusic); names already
    // made are kept as they are.
    static void SynthesiseSounds(std::span<const std::string_view> effectNames);
    // The same on a worker thread (see SoundBank::SynthesiseInBackground): the clips are there
    // once SoundsReady answers true.
    static void SynthesiseSoundsInBackground(std::span<const std::string_view> effectNames);
    // Takes in the clips of a finished background synthesis; true when none is under way.
    static bool SoundsReady();
    // Waits for a background synthesis and takes its clips in.
    static void WaitForSounds();
    // Stops both sources, then frees them, the clips and the backend.
    static void Shutdown();
    static bool IsInitialized();

    static AudioSource& Music();
    static AudioSource& Effects();
    // The clip of that name, or none with a warning.
    static const AudioClip* Clip(std::string_view name);
};

}  // namespace lumi
