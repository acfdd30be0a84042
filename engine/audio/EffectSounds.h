#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace lumi {

// The loudest sample of every effect.
constexpr float kEffectPeak = 0.7f;

// True when the name has a sound designed for it (clicks, chimes, arpeggios, swooshes...).
bool HasEffectRecipe(std::string_view name);

// A short mono effect for the name, 0.05 to 0.8 s long. A name without a recipe of its own gets a
// two-note chime whose pitches come from the name, so different names still sound different.
AudioClip SynthesiseEffect(std::string name);

}  // namespace lumi
