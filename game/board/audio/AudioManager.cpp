/*
 * Plays the game's music and sound effects through the engine's two sources and keeps the player's
 * sound settings. Awake sets up the sources and settings, Start asks for music, and Update binds
 * the synthesised clips once they are ready. Until then effects without a clip are silent, and
 * musicWanted_ remembers whether music should begin. Setting changes act on the source and are
 * saved at once.
 */
#include "game/board/audio/AudioManager.h"

#include <algorithm>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/SoundBank.h"
#include "engine/data/Settings.h"

namespace {

using lumi::Settings;

float ChannelVolume(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

void StoreInt(const char* key, int value) {
    Settings::SetInt(key, value);
    Settings::Save();
}

}  // namespace

AudioManager::AudioManager() : useEngineSounds_(true) {}

// Takes ready clips instead of synthesised ones; they are kept as pointers and must outlive the
// manager.
AudioManager::AudioManager(std::vector<SoundEntry> sounds, const lumi::AudioClip* backgroundMusic)
    : _backgroundMusic(backgroundMusic), _sounds(std::move(sounds)) {}

void AudioManager::Awake() {
    // When the claim fails, nothing below is set up: no sources, sound map or settings.
    if (!ClaimInstance())
        return;
    // Synthesis takes a tenth of a second: it runs beside the start-up, and the clips are bound
    // (and the music started) in the first frame after it is done.
    if (useEngineSounds_) {
        lumi::Audio::SynthesiseSoundsInBackground(kAudioIDNames);
        engineSoundsPending_ = true;
    }
    _musicSource = &lumi::Audio::Music();
    _musicSource->SetLoop(true);
    _sfxSource = &lumi::Audio::Effects();
    for (const SoundEntry& entry : _sounds)
        _soundMap[entry.id] = entry;
    // Must come after both sources are set, because LoadSettings uses them without a null check.
    LoadSettings();
}

void AudioManager::Start() {
    PlayMusic();
}

void AudioManager::Update() {
    if (engineSoundsPending_ && lumi::Audio::SoundsReady())
        BindEngineSounds();
}

void AudioManager::BindEngineSounds() {
    // Cleared first so that Update binds the clips only once.
    engineSoundsPending_ = false;
    for (size_t i = 0; i < kAudioIDNames.size(); ++i) {
        // The index doubles as the AudioID, so kAudioIDNames must stay in enum order: index 3
        // binds the "MergeItem" clip to AudioID::MergeItem.
        const SoundEntry entry{static_cast<AudioID>(i), lumi::Audio::Clip(kAudioIDNames[i]), 1.0f};
        _soundMap[entry.id] = entry;
    }
    _backgroundMusic = lumi::Audio::Clip(lumi::SoundBank::kMusic);
    // Start's request came before the clip existed, so it is repeated here, unless music was
    // stopped or paused in the meantime.
    if (musicWanted_)
        PlayMusic();
}

void AudioManager::LoadSettings() {
    // Clamped on reading because the setters store the volume as given: a stored 1.4 plays at 1.0.
    _musicSource->SetVolume(ChannelVolume(Settings::GetFloat(MUSIC_VOLUME_KEY, _defaultMusicVolume)));
    _sfxSource->SetVolume(ChannelVolume(Settings::GetFloat(SFX_VOLUME_KEY, 1.0f)));
    // Exactly 1 counts as on for these three flags. With nothing stored, both channels are audible
    // and vibration is enabled.
    isMusicMuted_ = Settings::GetInt(MUSIC_MUTE_KEY, 0) == 1;
    isSFXMuted_ = Settings::GetInt(SFX_MUTE_KEY, 0) == 1;
    isVibrationEnabled_ = Settings::GetInt(VIBRATION_KEY, 1) == 1;
    _musicSource->SetMute(isMusicMuted_);
    _sfxSource->SetMute(isSFXMuted_);
}

float AudioManager::MusicVolume() const {
    return _musicSource ? _musicSource->Volume() : 0.0f;
}

float AudioManager::SFXVolume() const {
    return _sfxSource ? _sfxSource->Volume() : 0.0f;
}

void AudioManager::PlayMusic() {
    // Recorded before the early return, so a request made while the clip is still missing is not
    // lost.
    musicWanted_ = true;
    if (!_backgroundMusic || !_musicSource)
        return;
    _musicSource->SetClip(_backgroundMusic);
    _musicSource->Play();
}

void AudioManager::StopMusic() {
    musicWanted_ = false;
    if (_musicSource)
        _musicSource->Stop();
}

void AudioManager::PauseMusic() {
    musicWanted_ = false;
    if (_musicSource)
        _musicSource->Pause();
}

void AudioManager::ResumeMusic() {
    musicWanted_ = true;
    if (_musicSource)
        _musicSource->UnPause();
}

void AudioManager::PlaySFX(AudioID id) {
    // A muted channel returns here, so it gives no vibration either.
    if (!_sfxSource || _sfxSource->Mute())
        return;
    auto it = _soundMap.find(id);
    // An id with no entry, or whose clip is null, is skipped silently.
    if (it == _soundMap.end() || !it->second.clip)
        return;
    _sfxSource->PlayOneShot(*it->second.clip, it->second.volume);
    if (isVibrationEnabled_)
        lumi::Haptics::LightImpact();
}

void AudioManager::SetMusicVolume(float volume) {
    // Without a source the volume is still saved, and LoadSettings applies it later.
    if (_musicSource)
        _musicSource->SetVolume(ChannelVolume(volume));
    Settings::SetFloat(MUSIC_VOLUME_KEY, volume);
    Settings::Save();
}

void AudioManager::SetSFXVolume(float volume) {
    if (_sfxSource)
        _sfxSource->SetVolume(ChannelVolume(volume));
    Settings::SetFloat(SFX_VOLUME_KEY, volume);
    Settings::Save();
}

void AudioManager::MuteMusic(bool mute) {
    isMusicMuted_ = mute;
    if (_musicSource)
        _musicSource->SetMute(mute);
    // Stored as 1 or 0, the form LoadSettings compares against.
    StoreInt(MUSIC_MUTE_KEY, mute ? 1 : 0);
}

void AudioManager::MuteSFX(bool mute) {
    isSFXMuted_ = mute;
    if (_sfxSource)
        _sfxSource->SetMute(mute);
    StoreInt(SFX_MUTE_KEY, mute ? 1 : 0);
}

void AudioManager::SetVibration(bool enabled) {
    isVibrationEnabled_ = enabled;
    StoreInt(VIBRATION_KEY, enabled ? 1 : 0);
}
