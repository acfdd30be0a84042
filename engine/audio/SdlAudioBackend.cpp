/*
 * Turns float clips into 16-bit stereo and plays them on SDL_mixer channels, with one Voice per
 * channel owning the samples and the chunk that points into them. Playing goes through IsOpen,
 * which waits for the worker, then Start, which fills the voice; Release empties it. The other bus
 * calls do not wait: they pick their channels by the chunk and bus noted in each voice, so before
 * the first sound they find none.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace lumi {
namespace {

// The device plays what the mixer is given in exactly this format (SDL converts if it must).
constexpr int kDeviceChannels = 2;
constexpr int kChunkFrames = 1024;

constexpr int kFirstOneShotChannel = 2;

int MainChannel(AudioBus bus) {
    return static_cast<int>(bus);
}

int16_t ToInt16(float sample) {
    // Clamping comes first because a louder sample would not fit 16 bits; 0.5 becomes 16384 and -1
    // becomes -32767.
    return static_cast<int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767));
}

// Interleaved stereo 16-bit samples; mono clips sound on both sides.
std::vector<int16_t> ToDevicePcm(const AudioClip& clip) {
    std::span<const float> samples = clip.Samples();
    std::vector<int16_t> pcm(static_cast<size_t>(clip.FrameCount()) * kDeviceChannels);
    for (size_t frame = 0; frame < static_cast<size_t>(clip.FrameCount()); ++frame) {
        for (int side = 0; side < kDeviceChannels; ++side) {
            // For frame 3 a stereo clip gives samples 6 and 7, a mono clip sample 3 twice.
            size_t source = frame * clip.Channels() + (clip.Channels() == 2 ? side : 0);
            pcm[frame * kDeviceChannels + side] = ToInt16(samples[source]);
        }
    }
    return pcm;
}

}  // namespace

// The worker is not one of SDL's threads, so what SDL keeps for the thread is let go by hand.
SdlAudioBackend::SdlAudioBackend()
    : opening_(std::async(std::launch::async, [] {
          const bool open = Open();
          SDL_TLSCleanup();
          return open;
      })) {}

bool SdlAudioBackend::IsOpen() {
    // get() blocks until the worker is done and leaves the future invalid, so the answer is taken
    // once and kept in open_.
    if (opening_.valid())
        open_ = opening_.get();
    return open_;
}

bool SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Sound is off: SDL audio did not start (") + SDL_GetError() + ")");
        return false;
    }
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, kDeviceChannels, kChunkFrames, nullptr,
                            0) != 0) {
        Log::Warning(std::string("Sound is off: the sound device did not open (") + Mix_GetError() + ")");
        // Undoes the successful start above, since the destructor skips its own shutdown when
        // opening failed.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!IsOpen())
        return;
    // The chunks are freed while the mixer is still open, and the audio subsystem goes last
    // because the mixer runs on it.
    Mix_HaltChannel(-1);
    for (int channel = 0; channel < kChannels; ++channel)
        Release(channel);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Play(AudioBus bus, const AudioClip& clip, bool loop) {
    if (IsOpen())
        Start(MainChannel(bus), bus, clip, 1.0f, loop);
}

void SdlAudioBackend::PlayOneShot(AudioBus bus, const AudioClip& clip, float volumeScale) {
    if (!IsOpen())
        return;
    int channel = FreeOneShotChannel();
    // Every channel busy: this one-shot is dropped rather than cutting another short.
    if (channel >= 0)
        Start(channel, bus, clip, volumeScale, false);
}

void SdlAudioBackend::Start(int channel, AudioBus bus, const AudioClip& clip, float volumeScale, bool loop) {
    // An empty clip leaves whatever the channel was playing untouched.
    if (clip.Empty())
        return;
    // The old chunk must go before voice.pcm is replaced, or the mixer would read freed samples.
    Release(channel);
    Voice& voice = voices_[channel];
    voice.bus = bus;
    voice.volumeScale = volumeScale;
    voice.pcm = ToDevicePcm(clip);
    // The chunk borrows the buffer without copying it, so pcm must stay unchanged until Release.
    voice.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(voice.pcm.data()),
                                    static_cast<Uint32>(voice.pcm.size() * sizeof(int16_t)));
    if (!voice.chunk) {
        Log::Warning("Could not play audio clip '" + clip.Name() + "': " + Mix_GetError());
        voice.pcm.clear();
        return;
    }
    // Set before playing, as the channel still has the volume of its last sound.
    ApplyVolume(channel);
    Mix_PlayChannel(channel, voice.chunk, loop ? -1 : 0);
}

// Freeing a chunk halts the channel playing it first, so the samples can go right after.
void SdlAudioBackend::Release(int channel) {
    Voice& voice = voices_[channel];
    if (voice.chunk)
        Mix_FreeChunk(voice.chunk);
    voice.chunk = nullptr;
    voice.pcm = {};
}

int SdlAudioBackend::FreeOneShotChannel() const {
    for (int channel = kFirstOneShotChannel; channel < kChannels; ++channel) {
        // Mix_Playing also counts paused channels, so a paused one-shot keeps its place.
        if (!Mix_Playing(channel))
            return channel;
    }
    return -1;
}

// A channel the bus has used and not stopped (a closed device has none).
bool SdlAudioBackend::Sounds(int channel, AudioBus bus) const {
    // A clip that ran to its end still counts, as its chunk stays until Release; IsPlaying
    // therefore asks the mixer too.
    return voices_[channel].chunk && voices_[channel].bus == bus;
}

void SdlAudioBackend::Stop(AudioBus bus) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Sounds(channel, bus))
            Release(channel);
    }
}

void SdlAudioBackend::Pause(AudioBus bus) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Sounds(channel, bus))
            Mix_Pause(channel);
    }
}

void SdlAudioBackend::Resume(AudioBus bus) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Sounds(channel, bus))
            Mix_Resume(channel);
    }
}

void SdlAudioBackend::SetVolume(AudioBus bus, float volume) {
    busVolumes_[static_cast<int>(bus)] = volume;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Sounds(channel, bus))
            ApplyVolume(channel);
    }
}

void SdlAudioBackend::ApplyVolume(int channel) {
    const Voice& voice = voices_[channel];
    // The product is clamped, not its factors: 0.5 times 0.5 gives 32 of 128, and 0.5 times 3
    // gives full volume.
    float volume = busVolumes_[static_cast<int>(voice.bus)] * voice.volumeScale;
    Mix_Volume(channel, static_cast<int>(std::lrint(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlAudioBackend::IsPlaying(AudioBus bus) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Sounds(channel, bus) && Mix_Playing(channel) && !Mix_Paused(channel))
            return true;
    }
    return false;
}

}  // namespace lumi
