#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace lumi {

enum class AudioCallKind { Play, PlayOneShot, Stop, Pause, Resume, SetVolume };

// One call the null backend received. `clip` is the clip's name (Play, PlayOneShot), `loop` the
// loop flag (Play), `volume` the volume (SetVolume) or the volume scale (PlayOneShot).
struct AudioCall {
    AudioCallKind kind = AudioCallKind::Play;
    AudioBus bus = AudioBus::Music;
    std::string clip;
    bool loop = false;
    float volume = 0;

    bool operator==(const AudioCall&) const = default;
};

// A silent backend that records every call, for tests and headless runs. It also keeps track of
// what would be sounding: time passes only through Advance, so a clip that does not loop ends
// once Advance has covered its length.
class NullAudioBackend : public AudioBackend {
public:
    void Play(AudioBus bus, const AudioClip& clip, bool loop) override;
    void PlayOneShot(AudioBus bus, const AudioClip& clip, float volumeScale) override;
    void Stop(AudioBus bus) override;
    void Pause(AudioBus bus) override;
    void Resume(AudioBus bus) override;
    void SetVolume(AudioBus bus, float volume) override;
    bool IsPlaying(AudioBus bus) const override;

    // Lets time pass for the voices of buses that are not paused.
    void Advance(double seconds);

    const std::vector<AudioCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // The last volume the bus was given (1 before any).
    float Volume(AudioBus bus) const { return BusOf(bus).volume; }
    // How many voices sound on the bus now, the main voice included.
    int VoiceCount(AudioBus bus) const;

private:
    struct Voice {
        std::string clip;
        double remaining = 0;  // seconds; a looping voice never runs out
        bool loop = false;
    };
    struct Bus {
        std::optional<Voice> main;
        std::vector<Voice> oneShots;
        bool paused = false;
        float volume = 1;
    };

    Bus& BusOf(AudioBus bus) { return buses_[static_cast<int>(bus)]; }
    const Bus& BusOf(AudioBus bus) const { return buses_[static_cast<int>(bus)]; }

    std::array<Bus, 2> buses_;
    std::vector<AudioCall> calls_;
};

}  // namespace lumi
