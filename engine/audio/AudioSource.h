#pragma once

#include "engine/audio/AudioBackend.h"

namespace lumi {

// One channel of sound the game plays through: a clip of its own (Play, optionally looping) and
// one-shots that overlap it and each other. Volume is kept as given and clamped to 0..1 only for
// playback; mute silences the source without forgetting its volume.
class AudioSource {
public:
    AudioSource(AudioBackend& backend, AudioBus bus);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // The clip Play starts (none: Play does nothing). The caller keeps the clip alive.
    void SetClip(const AudioClip* clip) { clip_ = clip; }
    const AudioClip* Clip() const { return clip_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }

    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetMute(bool mute);
    bool Mute() const { return mute_; }
    // What the backend plays at: 0 when muted, else the volume clamped to 0..1.
    float PlaybackVolume() const;

    // Starts the source's clip from its beginning, replacing what the previous Play started.
    void Play();
    // Plays the clip once on top of whatever sounds, at volumeScale (clamped to 0..1) times the
    // source's volume.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;

private:
    AudioBackend& backend_;
    AudioBus bus_;
    const AudioClip* clip_ = nullptr;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
};

}  // namespace lumi
