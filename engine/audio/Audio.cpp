/*
 * Keeps one shared set of backend, music source, effects source and clips behind static functions.
 * Init fills the set and Shutdown empties it; asking for a source before Init sets up a silent
 * backend instead of failing.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"

namespace lumi {
namespace {

struct AudioState {
    // Both sources hold a reference to the backend, so it is declared first and destroyed after
    // them.
    std::unique_ptr<AudioBackend> backend;
    std::unique_ptr<AudioSource> music;
    std::unique_ptr<AudioSource> effects;
    SoundBank sounds;
};

AudioState& State() {
    // Created at first use, so the order in which other statics are set up does not matter.
    static AudioState state;
    return state;
}

void InitSilentlyWhenNeeded() {
    if (Audio::IsInitialized())
        return;
    Log::Warning("Audio is used before Audio::Init; it stays silent");
    // This makes IsInitialized true, so the warning does not repeat until after a Shutdown.
    Audio::Init(std::make_unique<NullAudioBackend>());
}

}  // namespace

void Audio::Init(std::unique_ptr<AudioBackend> backend) {
    // Shutdown also empties the sound bank, so clips have to be synthesised after Init, not before
    // it.
    Shutdown();
    AudioState& state = State();
    state.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    state.music = std::make_unique<AudioSource>(*state.backend, AudioBus::Music);
    state.music->SetLoop(true);
    state.effects = std::make_unique<AudioSource>(*state.backend, AudioBus::Effects);
}

void Audio::SynthesiseSounds(std::span<const std::string_view> effectNames) {
    State().sounds.Synthesise(effectNames);
}

void Audio::SynthesiseSoundsInBackground(std::span<const std::string_view> effectNames) {
    State().sounds.SynthesiseInBackground(effectNames);
}

bool Audio::SoundsReady() {
    return State().sounds.Collect();
}

void Audio::WaitForSounds() {
    State().sounds.Wait();
}

void Audio::Shutdown() {
    AudioState& state = State();
    if (state.music)
        state.music->Stop();
    if (state.effects)
        state.effects->Stop();
    // The sources go before the backend they refer to, and the clips only after playback has
    // stopped.
    state.music.reset();
    state.effects.reset();
    state.sounds = SoundBank();
    state.backend.reset();
}

bool Audio::IsInitialized() {
    return State().backend != nullptr;
}

AudioSource& Audio::Music() {
    InitSilentlyWhenNeeded();
    return *State().music;
}

AudioSource& Audio::Effects() {
    InitSilentlyWhenNeeded();
    return *State().effects;
}

const AudioClip* Audio::Clip(std::string_view name) {
    // Takes in clips a background synthesis has finished, which Find might otherwise miss.
    SoundsReady();
    const AudioClip* clip = State().sounds.Find(name);
    if (!clip)
        Log::Warning("No audio clip named '" + std::string(name) + "'");
    return clip;
}

}  // namespace lumi
