#pragma once

#include <map>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/board/audio/AudioID.h"

namespace lumi {
class AudioClip;
class AudioSource;
}  // namespace lumi

// The audio service: one looping music track and the sound effects by AudioID, with the
// player's mute, volume and vibration settings kept in the key/value settings. Each effect
// is followed by a light haptic pulse while vibration is on.
class AudioManager : public lumi::Singleton<AudioManager> {
public:
    // One row of the sound table.
    struct SoundEntry {
        AudioID id = AudioID::ButtonClick;
        const lumi::AudioClip* clip = nullptr;
        float volume = 1;
    };

    static constexpr const char* MUSIC_MUTE_KEY = "music_muted";
    static constexpr const char* SFX_MUTE_KEY = "sfx_muted";
    static constexpr const char* MUSIC_VOLUME_KEY = "music_volume";
    static constexpr const char* SFX_VOLUME_KEY = "sfx_volume";
    static constexpr const char* VIBRATION_KEY = "vibration_enabled";

    // Plays the engine's synthesised clips: each effect by its AudioID name, and its music loop.
    // They are made on a worker thread; until they are there, effects are silent and the music
    // starts (when asked for) as soon as they are.
    AudioManager();
    // Plays this sound table and music (none: no music).
    AudioManager(std::vector<SoundEntry> sounds, const lumi::AudioClip* backgroundMusic);

    bool IsMusicMuted() const { return isMusicMuted_; }
    bool IsSFXMuted() const { return isSFXMuted_; }
    bool IsVibrationEnabled() const { return isVibrationEnabled_; }
    float MusicVolume() const;
    float SFXVolume() const;

    void PlayMusic();
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void PlaySFX(AudioID id);
    // The scene's audio manager plays the effect; without one, nothing happens.
    static void Play(AudioID id) {
        if (AudioManager* audio = Instance())
            audio->PlaySFX(id);
    }

    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    void MuteMusic(bool mute);
    void MuteSFX(bool mute);
    void SetVibration(bool enabled);
    void ToggleMusicMute() { MuteMusic(!isMusicMuted_); }
    void ToggleSFXMute() { MuteSFX(!isSFXMuted_); }
    void ToggleVibration() { SetVibration(!isVibrationEnabled_); }

    // Reads the settings into the channels (done when the service is created).
    void LoadSettings();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void BindEngineSounds();

    const lumi::AudioClip* _backgroundMusic = nullptr;
    float _defaultMusicVolume = 0.5f;
    std::vector<SoundEntry> _sounds;
    lumi::AudioSource* _musicSource = nullptr;
    lumi::AudioSource* _sfxSource = nullptr;
    std::map<AudioID, SoundEntry> _soundMap;
    bool useEngineSounds_ = false;
    bool engineSoundsPending_ = false;
    bool musicWanted_ = false;  // played and not stopped or paused since
    bool isMusicMuted_ = false;
    bool isSFXMuted_ = false;
    bool isVibrationEnabled_ = false;
};
