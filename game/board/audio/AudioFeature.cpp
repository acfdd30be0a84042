/*
 * Registers AudioManager as a scene service under its own name.
 */
#include "game/board/audio/AudioFeature.h"

#include "game/board/audio/AudioManager.h"
#include "game/scene/SceneServices.h"

void AudioFeature::Register() {
    SceneServices::Add<AudioManager>("AudioManager");
}
