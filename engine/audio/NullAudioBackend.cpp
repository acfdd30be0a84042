/*
 * Keeps a model of the two buses in place of a sound device. The control calls log themselves
 * first and then change their bus, and only Advance shortens the voices. IsPlaying rests on
 * VoiceCount, so both report a paused bus as silent although its voices are kept.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace lumi {
namespace {

bool RunsOut(const auto& voice) {
    return !voice.loop && voice.remaining <= 0;
}

}  // namespace

// Replaces the main voice outright and lifts a pause, which also lets one-shots held on the bus
// run on.
void NullAudioBackend::Play(AudioBus bus, const AudioClip& clip, bool loop) {
    calls_.push_back({AudioCallKind::Play, bus, clip.Name(), loop, 0});
    Bus& b = BusOf(bus);
    b.main = Voice{clip.Name(), clip.Duration(), loop};
    b.paused = false;
}

void NullAudioBackend::PlayOneShot(AudioBus bus, const AudioClip& clip, float volumeScale) {
    calls_.push_back({AudioCallKind::PlayOneShot, bus, clip.Name(), false, volumeScale});
    // A pause is not lifted here: a one-shot added to a paused bus waits at its full length.
    BusOf(bus).oneShots.push_back({clip.Name(), clip.Duration(), false});
}

void NullAudioBackend::Stop(AudioBus bus) {
    calls_.push_back({AudioCallKind::Stop, bus, {}, false, 0});
    Bus& b = BusOf(bus);
    b.main.reset();
    b.oneShots.clear();
    b.paused = false;
}

void NullAudioBackend::Pause(AudioBus bus) {
    calls_.push_back({AudioCallKind::Pause, bus, {}, false, 0});
    BusOf(bus).paused = true;
}

void NullAudioBackend::Resume(AudioBus bus) {
    calls_.push_back({AudioCallKind::Resume, bus, {}, false, 0});
    BusOf(bus).paused = false;
}

void NullAudioBackend::SetVolume(AudioBus bus, float volume) {
    calls_.push_back({AudioCallKind::SetVolume, bus, {}, false, volume});
    BusOf(bus).volume = volume;
}

bool NullAudioBackend::IsPlaying(AudioBus bus) const {
    return VoiceCount(bus) > 0;
}

int NullAudioBackend::VoiceCount(AudioBus bus) const {
    const Bus& b = BusOf(bus);
    if (b.paused)
        return 0;
    return (b.main ? 1 : 0) + static_cast<int>(b.oneShots.size());
}

void NullAudioBackend::Advance(double seconds) {
    for (Bus& b : buses_) {
        if (b.paused)
            continue;
        if (b.main) {
            // With 0.5 s left, two calls of Advance(0.25) bring this to 0 and the voice ends.
            b.main->remaining -= seconds;
            if (RunsOut(*b.main))
                b.main.reset();
        }
        for (Voice& voice : b.oneShots)
            voice.remaining -= seconds;
        std::erase_if(b.oneShots, [](const Voice& v) { return RunsOut(v); });
    }
}

}  // namespace lumi
