#pragma once

#include "engine/audio/AudioClip.h"

namespace lumi {

// The two places sound goes: the music and the effects. Each bus has one main voice (Play) and
// any number of overlapping one-shots (PlayOneShot).
enum class AudioBus { Music, Effects };

// Where audio sources send their sound: the sound device, or a recorder for tests and headless runs.
// Volumes arrive already clamped to 0..1 with mute applied.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the clip as the bus's main voice, from its beginning, replacing the previous main voice.
    virtual void Play(AudioBus bus, const AudioClip& clip, bool loop) = 0;
    // Starts the clip once alongside everything already sounding on the bus, at volumeScale times
    // the bus's volume.
    virtual void PlayOneShot(AudioBus bus, const AudioClip& clip, float volumeScale) = 0;
    // Silences everything on the bus: the main voice and its one-shots.
    virtual void Stop(AudioBus bus) = 0;
    virtual void Pause(AudioBus bus) = 0;
    virtual void Resume(AudioBus bus) = 0;
    virtual void SetVolume(AudioBus bus, float volume) = 0;
    // True while something on the bus sounds (paused voices do not).
    virtual bool IsPlaying(AudioBus bus) const = 0;
};

}  // namespace lumi
