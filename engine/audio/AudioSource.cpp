/*
 * Keeps a source's clip, loop, volume and mute settings and forwards playback to its bus on the
 * backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace lumi {
namespace {

// 0..1; anything that is not a number plays as silence.
float ClampUnit(float value) {
    // The NaN test is needed because clamp's comparisons are all false for NaN and would let it
    // through.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

AudioSource::AudioSource(AudioBackend& backend, AudioBus bus) : backend_(backend), bus_(bus) {
    // Sets the bus volume at once, so nothing set earlier on the same bus carries over.
    backend_.SetVolume(bus_, PlaybackVolume());
}

void AudioSource::SetVolume(float volume) {
    // The raw value is kept: after SetVolume(1.5) Volume still says 1.5 while the bus plays at 1.
    volume_ = volume;
    backend_.SetVolume(bus_, PlaybackVolume());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    backend_.SetVolume(bus_, PlaybackVolume());
}

float AudioSource::PlaybackVolume() const {
    return mute_ ? 0.0f : ClampUnit(volume_);
}

void AudioSource::Play() {
    // Without a clip, whatever already sounds on the bus goes on.
    if (clip_)
        backend_.Play(bus_, *clip_, loop_);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    backend_.PlayOneShot(bus_, clip, ClampUnit(volumeScale));
}

void AudioSource::Stop() {
    backend_.Stop(bus_);
}

void AudioSource::Pause() {
    backend_.Pause(bus_);
}

void AudioSource::UnPause() {
    backend_.Resume(bus_);
}

bool AudioSource::IsPlaying() const {
    return backend_.IsPlaying(bus_);
}

}  // namespace lumi
