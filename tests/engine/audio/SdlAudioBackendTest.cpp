/*
 * Runs the real SDL backend without audible sound, by choosing SDL's audio driver through the
 * environment. Each case creates its AudioDriver before the backend, because the driver is chosen
 * when the device is opened, and scope order then restores the variable only after the backend is
 * gone. Two cases use the dummy driver, and the last uses a name SDL does not know, to get a
 * backend that fails to open.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace lumi {
namespace {

// Points SDL at one audio driver for the test's life: "dummy" plays into nowhere, like a machine
// with a sound card nobody hears; an unknown driver fails like a machine without sound.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // Copied into a string because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv("SDL_AUDIODRIVER"))
            previous_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous_) {
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        } else {
            // A variable that was not set is removed again, as an empty value would not be the
            // same as none.
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    std::optional<std::string> previous_;
};

AudioClip Tone(const char* name, int channels, double seconds) {
    // The cast comes before the multiplication, so the clip always holds whole frames.
    std::vector<float> samples(static_cast<size_t>(seconds * AudioClip::kSampleRate) * channels, 0.25f);
    return AudioClip(name, channels, std::move(samples));
}

TEST(SdlAudioBackendTest, PlaysStopsAndPausesEachBusOnItsOwn) {
    AudioDriver driver("dummy");
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    // Two seconds is far longer than the checks take, so no clip ends on its own in between.
    AudioClip music = Tone("music", 2, 2.0);
    AudioClip chime = Tone("chime", 1, 2.0);

    backend.Play(AudioBus::Music, music, true);
    EXPECT_TRUE(backend.IsPlaying(AudioBus::Music));
    EXPECT_FALSE(backend.IsPlaying(AudioBus::Effects));

    backend.PlayOneShot(AudioBus::Effects, chime, 0.5f);
    backend.Pause(AudioBus::Effects);
    // A paused bus counts as not playing, though its sound is kept for Resume.
    EXPECT_FALSE(backend.IsPlaying(AudioBus::Effects));
    backend.Resume(AudioBus::Effects);
    EXPECT_TRUE(backend.IsPlaying(AudioBus::Effects));

    backend.Stop(AudioBus::Music);
    EXPECT_FALSE(backend.IsPlaying(AudioBus::Music));
    EXPECT_TRUE(backend.IsPlaying(AudioBus::Effects));
}

TEST(SdlAudioBackendTest, MoreOneShotsThanChannelsAreDroppedNotCrashed) {
    AudioDriver driver("dummy");
    SdlAudioBackend backend;
    AudioClip chime = Tone("chime", 1, 2.0);

    // Three times as many sounds as there are channels, so most of them find none free.
    for (int i = 0; i < 3 * SdlAudioBackend::kChannels; ++i)
        backend.PlayOneShot(AudioBus::Effects, chime, 1.0f);
    backend.SetVolume(AudioBus::Effects, 0.3f);

    EXPECT_TRUE(backend.IsPlaying(AudioBus::Effects));
    backend.Stop(AudioBus::Effects);
    EXPECT_FALSE(backend.IsPlaying(AudioBus::Effects));
}

TEST(SdlAudioBackendTest, WithoutASoundDeviceItWarnsAndStaysSilent) {
    AudioDriver driver("no-such-driver");
    LogCapture log;
    SdlAudioBackend backend;
    AudioClip chime = Tone("chime", 1, 0.5);

    EXPECT_FALSE(backend.IsOpen());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Sound is off"));
    // With no device every call must return quietly, and a Play must not make the bus report that
    // it is playing.
    backend.Play(AudioBus::Music, chime, true);
    backend.PlayOneShot(AudioBus::Effects, chime, 1.0f);
    backend.SetVolume(AudioBus::Music, 0.5f);
    backend.Pause(AudioBus::Music);
    backend.Resume(AudioBus::Music);
    EXPECT_FALSE(backend.IsPlaying(AudioBus::Music));
    EXPECT_FALSE(backend.IsPlaying(AudioBus::Effects));
}

}  // namespace
}  // namespace lumi
