#pragma once

#include "game/board/audio/AudioID.h"
#include "game/board/audio/AudioManager.h"

// Plays a sound effect through the audio manager when there is one (tests often have none).
inline void PlaySfx(AudioID id) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySFX(id);
}
