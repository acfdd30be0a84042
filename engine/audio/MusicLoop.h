#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace lumi {

// The loudest sample of the music: it sits quietly under the effects.
constexpr float kMusicPeak = 0.3f;

// The background music: sixteen bars of soft chords with a slow melody, 32 s of stereo that
// starts and ends in silence so it loops without a seam.
AudioClip SynthesiseMusicLoop(std::string name);

}  // namespace lumi
