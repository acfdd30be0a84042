/*
 * Runs AudioManager against a NullAudioBackend that records calls, so the tests can check which
 * clip was played, on which bus and how loud, without real sound. The fixture also counts haptic
 * pulses and uses a temporary data folder. A test usually stores settings, creates the service,
 * runs one frame so that it starts, and then reads the recorded calls, the pulse count and the
 * settings.
 */
#include "game/board/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/data/Settings.h"
#include "tests/support/TempDataFolder.h"

namespace {

using lumi::AudioBus;
using lumi::AudioCall;
using lumi::AudioCallKind;
using lumi::Settings;

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        auto owned = std::make_unique<lumi::NullAudioBackend>();
        // Init takes over the ownership, so the pointer for reading the calls back is fetched
        // before the move.
        backend = owned.get();
        lumi::Audio::Init(std::move(owned));
        lumi::Haptics::SetLightImpactHandler([this] { ++pulses; });
    }
    ~AudioManagerTest() override {
        // The scene goes first, while Audio is still up for the components being destroyed. The
        // handler captures this, so it is cleared before the fixture is gone.
        scene.reset();
        lumi::Haptics::SetLightImpactHandler(nullptr);
        lumi::Audio::Shutdown();
    }

    // A service with a small sound table of its own.
    AudioManager* Create() {
        return Started(scene->CreateObject("AudioManager")
                           ->AddComponent<AudioManager>(
                               std::vector<AudioManager::SoundEntry>{{AudioID::CoinCollect, &coin, 1.0f},
                                                                     {AudioID::Select, &select, 1.0f}},
                               &music));
    }
    AudioManager* Started(AudioManager* audio) {
        scene->Step(1 / 60.f);
        return audio;
    }
    std::vector<AudioCall> CallsOf(AudioCallKind kind) const {
        std::vector<AudioCall> found;
        for (const AudioCall& call : backend->Calls()) {
            if (call.kind == kind)
                found.push_back(call);
        }
        return found;
    }

    const lumi::AudioClip music{"music", 1, std::vector<float>(441)};
    const lumi::AudioClip coin{"coin", 1, std::vector<float>(441)};
    const lumi::AudioClip select{"select", 1, std::vector<float>(441)};
    lumi::test::TempDataFolder dataFolder;
    lumi::NullAudioBackend* backend = nullptr;
    int pulses = 0;
    // Held by pointer so that the destructor can end it before the audio shuts down; a plain
    // member would live on past the destructor's body.
    std::unique_ptr<lumi::Scene> scene = std::make_unique<lumi::Scene>();
};

TEST_F(AudioManagerTest, AFirstRunPlaysTheMusicWithTheDefaultSettings) {
    AudioManager* audio = Create();
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio->SFXVolume(), 1.0f);
    EXPECT_FALSE(audio->IsMusicMuted());
    EXPECT_FALSE(audio->IsSFXMuted());
    EXPECT_TRUE(audio->IsVibrationEnabled());
    const std::vector<AudioCall> plays = CallsOf(AudioCallKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "music");
    EXPECT_EQ(plays[0].bus, AudioBus::Music);
    EXPECT_TRUE(plays[0].loop);
}

TEST_F(AudioManagerTest, StoredSettingsAreReadAsStored) {
    // The settings have to be in place before Create, because the service picks them up while
    // starting. The volume of 1.5 and the mute value of 2 show how unusual entries are read.
    Settings::SetFloat(AudioManager::SFX_VOLUME_KEY, 1.5f);
    Settings::SetFloat(AudioManager::MUSIC_VOLUME_KEY, 0.25f);
    Settings::SetInt(AudioManager::MUSIC_MUTE_KEY, 2);
    Settings::SetInt(AudioManager::SFX_MUTE_KEY, 1);
    Settings::SetInt(AudioManager::VIBRATION_KEY, 0);
    AudioManager* audio = Create();
    EXPECT_FLOAT_EQ(audio->SFXVolume(), 1.0f);  // the channel never plays above its maximum
    EXPECT_FLOAT_EQ(Settings::GetFloat(AudioManager::SFX_VOLUME_KEY), 1.5f);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.25f);
    EXPECT_FALSE(audio->IsMusicMuted());  // only 1 means muted
    EXPECT_TRUE(audio->IsSFXMuted());
    EXPECT_FALSE(audio->IsVibrationEnabled());
}

// The engine's clips are made on a worker thread; the music starts in the first frame they are there.
TEST_F(AudioManagerTest, TheGamesServicePlaysTheEngineClipOfEveryEffect) {
    AudioManager* audio = scene->CreateObject("AudioManager")->AddComponent<AudioManager>();
    // Without this wait the clips might not be ready in the one frame that Started runs, and the
    // music check would depend on thread timing.
    lumi::Audio::WaitForSounds();
    Started(audio);
    ASSERT_EQ(CallsOf(AudioCallKind::Play).size(), 1u);
    EXPECT_EQ(CallsOf(AudioCallKind::Play)[0].clip, "Music");
    backend->ClearCalls();
    // The cast relies on the ids running from 0 in the order of kAudioIDNames, whose entries are
    // also the clip names expected from the backend.
    for (size_t i = 0; i < kAudioIDNames.size(); ++i)
        audio->PlaySFX(static_cast<AudioID>(i));
    const std::vector<AudioCall> shots = CallsOf(AudioCallKind::PlayOneShot);
    ASSERT_EQ(shots.size(), kAudioIDNames.size());
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].clip, kAudioIDNames[i]);
        EXPECT_EQ(shots[i].bus, AudioBus::Effects);
    }
    EXPECT_EQ(pulses, static_cast<int>(kAudioIDNames.size()));
}

TEST_F(AudioManagerTest, MutedEffectsNeitherSoundNorPulse) {
    AudioManager* audio = Create();
    audio->MuteSFX(true);
    backend->ClearCalls();
    // Vibration is still on by default, so a pulse count of 0 shows that muting alone stops both.
    audio->PlaySFX(AudioID::CoinCollect);
    EXPECT_TRUE(CallsOf(AudioCallKind::PlayOneShot).empty());
    EXPECT_EQ(pulses, 0);
    EXPECT_EQ(Settings::GetInt(AudioManager::SFX_MUTE_KEY), 1);
}

TEST_F(AudioManagerTest, TwoEffectsInOneFrameOverlap) {
    AudioManager* audio = Create();
    audio->PlaySFX(AudioID::CoinCollect);
    // No frame runs between the two calls, so the second voice must join the first instead of
    // replacing it.
    audio->PlaySFX(AudioID::CoinCollect);
    EXPECT_EQ(backend->VoiceCount(AudioBus::Effects), 2);
}

TEST_F(AudioManagerTest, ChangesAreStoredAndTogglesFlip) {
    AudioManager* audio = Create();
    // The getter reports the capped 1.0, while the settings keep the requested 1.5, as checked
    // below.
    audio->SetMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 1.0f);
    audio->ToggleMusicMute();
    audio->ToggleVibration();
    EXPECT_TRUE(audio->IsMusicMuted());
    EXPECT_FALSE(audio->IsVibrationEnabled());

    Settings::ResetForTests();  // read back from the file
    EXPECT_FLOAT_EQ(Settings::GetFloat(AudioManager::MUSIC_VOLUME_KEY), 1.5f);
    EXPECT_EQ(Settings::GetInt(AudioManager::MUSIC_MUTE_KEY), 1);
    EXPECT_EQ(Settings::GetInt(AudioManager::VIBRATION_KEY), 0);

    // Effects aren't muted here, so the missing pulse comes from the vibration switch alone.
    audio->PlaySFX(AudioID::Select);
    EXPECT_EQ(pulses, 0);
}

TEST_F(AudioManagerTest, AnIdWithoutASoundPlaysNothingAndNoMusicIsNoMusic) {
    AudioManager* audio = Started(scene->CreateObject("Audio")->AddComponent<AudioManager>(
        std::vector<AudioManager::SoundEntry>{{AudioID::ButtonClick, &coin, 0.5f}}, nullptr));
    EXPECT_TRUE(CallsOf(AudioCallKind::Play).empty());
    // KeyClick has no table entry, so it gives neither a shot nor a pulse; ButtonClick gives one
    // of each, at its entry's volume of 0.5.
    audio->PlaySFX(AudioID::KeyClick);
    audio->PlaySFX(AudioID::ButtonClick);
    const std::vector<AudioCall> shots = CallsOf(AudioCallKind::PlayOneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "coin");
    EXPECT_FLOAT_EQ(shots[0].volume, 0.5f);
    EXPECT_EQ(pulses, 1);
}

TEST_F(AudioManagerTest, ASecondServiceDestroysItself) {
    AudioManager* first = Create();
    scene->CreateObject("Another")->AddComponent<AudioManager>(std::vector<AudioManager::SoundEntry>{},
                                                               nullptr);
    // No frame has run since the second component was added, so Instance must already be settled
    // on the first service.
    EXPECT_EQ(AudioManager::Instance(), first);
}

}  // namespace
