/*
 * Drives two AudioSource objects that share one NullAudioBackend, each bound to its own bus. The
 * backend makes no sound: it records the calls it gets and keeps track of voices, whose time
 * passes only when a case calls Advance. Cases therefore check either the recorded calls or the
 * state of the voices, and what happens on one bus must leave the other alone.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "engine/audio/NullAudioBackend.h"

namespace lumi {

// Readable failure messages for recorded calls.
void PrintTo(const AudioCall& call, std::ostream* out) {
    // Indexed by the value of call.kind, so the names must stay in the order of AudioCallKind.
    // GoogleTest finds PrintTo through the namespace of AudioCall, so it cannot move into the
    // unnamed namespace below.
    static const char* const kKinds[] = {"Play", "PlayOneShot", "Stop", "Pause", "Resume", "SetVolume"};
    *out << kKinds[static_cast<int>(call.kind)] << (call.bus == AudioBus::Music ? " music " : " effects ")
         << call.clip << (call.loop ? " loop " : " ") << call.volume;
}

namespace {

AudioClip Silence(const char* name, double seconds) {
    // With one channel, samples and frames are the same number.
    return AudioClip(name, 1, std::vector<float>(static_cast<size_t>(seconds * AudioClip::kSampleRate)));
}

class AudioSourceTest : public ::testing::Test {
protected:
    // Drops whatever the sources sent while they were constructed, so each case starts with an
    // empty list.
    void SetUp() override { backend.ClearCalls(); }

    // Must stay above the sources: they refer to it, and members are built in this order and
    // destroyed in reverse.
    NullAudioBackend backend;
    AudioSource music{backend, AudioBus::Music};
    AudioSource effects{backend, AudioBus::Effects};
    AudioClip theme = Silence("theme", 2.0);
    AudioClip blip = Silence("blip", 0.1);
    AudioClip chime = Silence("chime", 0.5);
};

TEST_F(AudioSourceTest, PlayAndStopReachTheirOwnBusWithTheLoopFlag) {
    music.SetClip(&theme);
    music.SetLoop(true);
    effects.SetClip(&blip);
    music.Play();
    effects.Play();
    music.Stop();

    // Play and Stop are recorded with volume 0, and Stop also has no clip name.
    std::vector<AudioCall> expected{
        {AudioCallKind::Play, AudioBus::Music, "theme", true, 0},
        {AudioCallKind::Play, AudioBus::Effects, "blip", false, 0},
        {AudioCallKind::Stop, AudioBus::Music, "", false, 0},
    };
    EXPECT_EQ(backend.Calls(), expected);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(effects.IsPlaying());
}

TEST_F(AudioSourceTest, LoopingClipPlaysOnWhileAOneOffEnds) {
    music.SetClip(&theme);
    music.SetLoop(true);
    effects.SetClip(&blip);
    music.Play();
    effects.Play();

    // Ten seconds is five rounds of the theme and far past the end of the blip.
    backend.Advance(10.0);

    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(effects.IsPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutAClipDoesNothing) {
    music.Play();

    EXPECT_TRUE(backend.Calls().empty());
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsRatherThanLayering) {
    music.SetClip(&theme);
    music.Play();
    music.Play();

    EXPECT_EQ(backend.VoiceCount(AudioBus::Music), 1);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsOnItsOwn) {
    effects.PlayOneShot(blip);
    effects.PlayOneShot(chime);
    effects.PlayOneShot(blip);
    EXPECT_EQ(backend.VoiceCount(AudioBus::Effects), 3);

    // Both blips last 0.1 seconds and are over by now, while the chime of 0.5 seconds plays on.
    // The next advance brings the total to 0.6 and ends it too.
    backend.Advance(0.2);
    EXPECT_EQ(backend.VoiceCount(AudioBus::Effects), 1);
    EXPECT_TRUE(effects.IsPlaying());

    backend.Advance(0.4);
    EXPECT_FALSE(effects.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndStopSilencesBoth) {
    effects.SetClip(&chime);
    effects.Play();
    effects.PlayOneShot(blip);
    EXPECT_EQ(backend.VoiceCount(AudioBus::Effects), 2);

    effects.Stop();
    EXPECT_EQ(backend.VoiceCount(AudioBus::Effects), 0);
}

TEST_F(AudioSourceTest, OneShotScaleIsClampedForPlayback) {
    effects.PlayOneShot(blip, 0.25f);
    effects.PlayOneShot(blip, 2.0f);
    effects.PlayOneShot(blip, -1.0f);

    // A scale of zero or less still reaches the backend as a call with volume 0; it is not
    // skipped.
    ASSERT_EQ(backend.Calls().size(), 3u);
    EXPECT_FLOAT_EQ(backend.Calls()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(backend.Calls()[1].volume, 1.0f);
    EXPECT_FLOAT_EQ(backend.Calls()[2].volume, 0.0f);
}

TEST_F(AudioSourceTest, VolumeIsKeptAsGivenAndClampedOnlyForPlayback) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float given;
        float played;
    };
    // NaN needs its own case because it fails every comparison, so a plain clamp would let it
    // through.
    for (Case c :
         {Case{0.5f, 0.5f}, Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.0f, 0.0f}, Case{nan, 0.0f}}) {
        SCOPED_TRACE(c.given);
        effects.SetVolume(c.given);
        EXPECT_FLOAT_EQ(backend.Volume(AudioBus::Effects), c.played);
        // NaN is not equal to itself, so EXPECT_EQ could not confirm that it was kept.
        if (std::isnan(c.given)) {
            EXPECT_TRUE(std::isnan(effects.Volume()));
        } else {
            EXPECT_EQ(effects.Volume(), c.given);
        }
    }
    EXPECT_FLOAT_EQ(backend.Volume(AudioBus::Music), 1.0f);
}

TEST_F(AudioSourceTest, MuteSilencesTheBusWithoutForgettingTheVolume) {
    music.SetVolume(0.4f);
    music.SetMute(true);
    EXPECT_EQ(backend.Volume(AudioBus::Music), 0.0f);

    // A volume set while muted is remembered but stays inaudible until the mute is lifted.
    music.SetVolume(0.8f);
    EXPECT_EQ(backend.Volume(AudioBus::Music), 0.0f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);

    music.SetMute(false);
    EXPECT_FLOAT_EQ(backend.Volume(AudioBus::Music), 0.8f);
    EXPECT_FLOAT_EQ(backend.Volume(AudioBus::Effects), 1.0f);
}

TEST_F(AudioSourceTest, PauseHoldsTheSoundWhereItIs) {
    effects.SetClip(&chime);
    effects.Play();
    effects.Pause();
    EXPECT_FALSE(effects.IsPlaying());

    // The chime lasts half a second, so without a real pause it would be long over and there would
    // be nothing to resume.
    backend.Advance(5.0);
    effects.UnPause();
    EXPECT_TRUE(effects.IsPlaying());
}

}  // namespace
}  // namespace lumi
