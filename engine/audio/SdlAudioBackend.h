#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace lumi {

// Plays through SDL_mixer. The sound device opens on a worker thread, since that can take a tenth
// of a second that the first frame should not wait for; the first sound waits for it (volumes set
// before are kept). Opening may fail (no sound card, no sound server): then it logs a warning and
// every call does nothing, so the game runs on silently.
// Mixer channel 0 is the music's main voice, 1 the effects' main voice, the rest one-shots.
class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 16;

    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False when the device could not be opened and the backend is silent (waits for the opening).
    bool IsOpen();

    void Play(AudioBus bus, const AudioClip& clip, bool loop) override;
    void PlayOneShot(AudioBus bus, const AudioClip& clip, float volumeScale) override;
    void Stop(AudioBus bus) override;
    void Pause(AudioBus bus) override;
    void Resume(AudioBus bus) override;
    void SetVolume(AudioBus bus, float volume) override;
    bool IsPlaying(AudioBus bus) const override;

private:
    // What one mixer channel plays: the clip in the device's format and the chunk that wraps it.
    struct Voice {
        AudioBus bus = AudioBus::Music;
        float volumeScale = 1;
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    static bool Open();
    void Start(int channel, AudioBus bus, const AudioClip& clip, float volumeScale, bool loop);
    void Release(int channel);
    int FreeOneShotChannel() const;
    bool Sounds(int channel, AudioBus bus) const;
    void ApplyVolume(int channel);

    std::future<bool> opening_;  // until IsOpen has taken its answer
    bool open_ = false;
    std::array<Voice, kChannels> voices_;
    std::array<float, 2> busVolumes_{1, 1};
};

}  // namespace lumi
