/*
 * Builds short sounds by adding voices, either sine tones or filtered noise, into one float buffer
 * that becomes an AudioClip. For each voice SpanOf turns seconds into a frame range,
 * EnvelopeLevels fills levels_, a generator fills wave_, and MixVoice adds their product to
 * samples_. The two scratch buffers are refilled for the next voice, so nothing in them carries
 * over. Voices are summed without limiting; ToClip comes last, because it sets the level of the
 * whole mix and gives the buffer away.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace lumi {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kPhaseSteps = 4294967296.0;  // one cycle of a 32-bit phase
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;
constexpr int kFractionBits = 32 - kTableBits;

// Built on the first call. The extra last entry closes the cycle, so that interpolation from the
// last step still has a right-hand neighbour.
const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / kTableSize));
        return t;
    }();
    return table;
}

// The top 12 bits of the phase pick a table entry and the low 20 bits blend towards the next one.
// Phase 0x40000000, a quarter of a cycle, gives index 1024 and fraction 0, the sine's peak of 1.
float SineAt(uint32_t phase) {
    const auto& table = SineTable();
    uint32_t index = phase >> kFractionBits;
    float fraction = static_cast<float>(phase & ((1u << kFractionBits) - 1)) * (1.0f / (1u << kFractionBits));
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

struct Partial {
    float ratio;
    float gain;
};

struct Timbre {
    int count;
    std::array<Partial, 4> partials;
};

// Ratios must rise within a timbre, because Add stops at the first partial that is too high.
// Chorus at 440 Hz gives about 439 and 441 Hz, which beat about twice a second.
const Timbre& TimbreOf(Wave wave) {
    static const Timbre sine{1, {{{1, 1}}}};
    static const Timbre soft{3, {{{1, 1}, {2, 0.3f}, {3, 0.12f}}}};
    static const Timbre bell{3, {{{1, 1}, {2.76f, 0.45f}, {5.4f, 0.22f}}}};
    static const Timbre hollow{4, {{{1, 1}, {3, 0.33f}, {5, 0.2f}, {7, 0.14f}}}};
    static const Timbre triangle{3, {{{1, 1}, {3, -0.111f}, {5, 0.04f}}}};
    static const Timbre chorus{2, {{{0.9977f, 0.5f}, {1.0023f, 0.5f}}}};
    switch (wave) {
        case Wave::Sine:
            return sine;
        case Wave::Soft:
            return soft;
        case Wave::Bell:
            return bell;
        case Wave::Hollow:
            return hollow;
        case Wave::Triangle:
            return triangle;
        case Wave::Chorus:
            return chorus;
    }
    return sine;
}

// Writes the envelope's level for each of `frames` frames, stopping early once it has decayed below
// hearing; answers how many frames it wrote.
int EnvelopeLevels(const Envelope& envelope, int frames, std::vector<float>& levels) {
    // The max keeps the step at 1 or less and avoids dividing by zero. With an attack of 0, frame
    // 0 is still silent and frame 1 is at full level.
    const float riseStep = 1.0f / std::max(1.0f, envelope.attack * static_cast<float>(kRate));
    const float fadeStep = 1.0f / std::max(1.0f, envelope.release * static_cast<float>(kRate));
    const float fallFactor =
        envelope.decay > 0 ? static_cast<float>(std::exp(-1.0 / (envelope.decay * kRate))) : 1.0f;
    levels.resize(frames);
    float fall = 1;
    for (int frame = 0; frame < frames; ++frame) {
        // Only the exponential fall can end a voice early. levels keeps its full size, so callers
        // must go by the returned count.
        if (fall < 1e-5f)
            return frame;
        float rise = std::min(1.0f, static_cast<float>(frame) * riseStep);
        // Counted back from the last frame, which therefore gets exactly 0 and ends the voice
        // without a click.
        float fade = std::min(1.0f, static_cast<float>(frames - 1 - frame) * fadeStep);
        levels[frame] = rise * fall * fade;
        // The fall starts once the rise is complete.
        if (rise >= 1.0f)
            fall *= fallFactor;
    }
    return frames;
}

// Adds one sine partial from phase zero; `step` is its phase step per frame, multiplied by `glide`
// after every frame.
void AddPartial(std::span<float> wave, double step, double glide, float gain) {
    // The phase wraps at 32 bits, which is exactly one cycle, so no range reduction is needed
    // however long the voice is.
    uint32_t phase = 0;
    // GlideFactor answers exactly 1.0 for a held pitch, which allows a fixed integer step. A
    // gliding step stays a double, since the tiny change per frame would be lost in an integer.
    if (glide == 1.0) {
        const auto increment = static_cast<uint32_t>(step);
        for (float& sample : wave) {
            sample += gain * SineAt(phase);
            phase += increment;
        }
        return;
    }
    for (float& sample : wave) {
        sample += gain * SineAt(phase);
        phase += static_cast<uint32_t>(step);
        step *= glide;
    }
}

// Equal-power gains for a pan position.
std::array<float, 2> PanGains(float pan) {
    // Maps -1..1 to a quarter circle, so the squares of the two gains add up to 1. Pan 0 gives
    // about 0.707 on both sides, pan -1 gives 1 and 0.
    double angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi / 4;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

// Per-frame factor that takes a pitch from `from` to `to` over `frames` frames.
double GlideFactor(float from, float to, int frames) {
    // Going from 440 to 880 Hz over 1000 frames gives 2^(1/1000), about 1.00069 per frame. A
    // target of 0 means no glide.
    return to > 0 && from > 0 ? std::pow(static_cast<double>(to) / from, 1.0 / frames) : 1.0;
}

// A xorshift generator: a nonzero state never becomes zero, but a zero state would stay zero for
// good.
uint32_t NextRandom(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

}  // namespace

float NoteHz(int midiNote) {
    return static_cast<float>(440.0 * std::pow(2.0, (midiNote - 69) / 12.0));
}

// samples_ is sized from frames_, so frames_ must stay declared before it. Stereo samples are
// interleaved, left first.
SoundSynth::SoundSynth(double seconds, int channels)
    : channels_(channels),
      frames_(static_cast<int>(std::lround(seconds * kRate))),
      samples_(static_cast<size_t>(frames_) * channels, 0.0f) {}

// A negative start moves to 0 without shortening the length. The count is zero or negative when
// the start lies at or past the end, so callers must allow for that.
SoundSynth::Span SoundSynth::SpanOf(double start, double length) const {
    int first = static_cast<int>(std::lround(std::max(0.0, start) * kRate));
    int count = static_cast<int>(std::lround(length * kRate));
    return {first, std::min(count, frames_ - first)};
}

void SoundSynth::MixFrame(int frame, float sample, float left, float right) {
    if (channels_ == 1) {
        samples_[frame] += sample;
    } else {
        samples_[2 * frame] += sample * left;
        samples_[2 * frame + 1] += sample * right;
    }
}

void SoundSynth::MixVoice(int first, int frames, float gain, float pan) {
    auto [left, right] = PanGains(pan);
    for (int i = 0; i < frames; ++i)
        MixFrame(first + i, wave_[i] * levels_[i] * gain, left, right);
}

void SoundSynth::Add(const Tone& tone) {
    Span span = SpanOf(tone.start, tone.length);
    if (span.count <= 0 || tone.hz <= 0)
        return;
    int frames = EnvelopeLevels(tone.envelope, span.count, levels_);
    // Zeroed because AddPartial adds to what is there; the noise voice overwrites each sample, so
    // a resize is enough for it.
    wave_.assign(frames, 0.0f);

    // Partials above the audible band would fold back as noise: leave them out.
    const Timbre& timbre = TimbreOf(tone.wave);
    float highestHz = std::max(tone.hz, tone.endHz);
    // Spread over the whole span rather than the frames the envelope wrote, so a voice that decays
    // early keeps the same slope of pitch.
    double glide = GlideFactor(tone.hz, tone.endHz, span.count);
    for (int p = 0; p < timbre.count; ++p) {
        const Partial& partial = timbre.partials[p];
        // Tested against the higher end of the glide, so a partial that would only cross the limit
        // on the way is left out from the start.
        if (partial.ratio * highestHz >= 0.45 * kRate)
            break;
        AddPartial(wave_, tone.hz * partial.ratio / kRate * kPhaseSteps, glide, partial.gain);
    }
    MixVoice(span.first, frames, tone.gain, tone.pan);
}

void SoundSynth::Add(const NoiseBurst& noise) {
    Span span = SpanOf(noise.start, noise.length);
    if (span.count <= 0 || noise.hz <= 0)
        return;
    int frames = EnvelopeLevels(noise.envelope, span.count, levels_);
    wave_.resize(frames);

    // A state-variable band-pass; its output is scaled so the centre of the band passes at unity.
    const float damping = 1.0f / std::max(noise.resonance, 0.25f);
    float low = 0, band = 0;
    double centre = noise.hz;
    double sweep = GlideFactor(noise.hz, noise.endHz, span.count);
    // A zero seed would make NextRandom answer zero for the whole burst.
    uint32_t random = noise.seed ? noise.seed : 1;
    for (float& sample : wave_) {
        float white = static_cast<float>(NextRandom(random) / kPhaseSteps * 2 - 1);
        // The cap acts on the filter's tuning only, while centre sweeps on. A sweep from 9000 down
        // to 3000 Hz stays at 7000 until centre falls below it.
        float tuning = static_cast<float>(2 * std::sin(std::numbers::pi * std::min(centre, 7000.0) / kRate));
        low += tuning * band;
        float high = white - low - damping * band;
        band += tuning * high;
        centre *= sweep;
        sample = band * damping;
    }
    MixVoice(span.first, frames, noise.gain, noise.pan);
}

// Only the part of the other sound that fits before the end is mixed. Stereo going into mono is
// averaged, and mono going into stereo goes through the pan gains.
void SoundSynth::Mix(const SoundSynth& other, double at, float gain, float pan) {
    auto [first, count] = SpanOf(at, other.Seconds());
    if (other.channels_ == 2 && channels_ == 2) {
        for (int i = 0; i < 2 * count; ++i)
            samples_[2 * first + i] += other.samples_[i] * gain;
        return;
    }
    auto [left, right] = PanGains(pan);
    for (int i = 0; i < count; ++i) {
        float sample = other.channels_ == 2 ? (other.samples_[2 * i] + other.samples_[2 * i + 1]) / 2
                                            : other.samples_[i];
        MixFrame(first + i, sample * gain, left, right);
    }
}

// Callable only on an expiring synth, because the samples are moved into the clip. Quiet mixes are
// raised as well as loud ones lowered: a loudest sample of 2.5 and a peak of 0.8 scale everything
// by 0.32.
AudioClip SoundSynth::ToClip(std::string name, float peak) && {
    float loudest = 0;
    for (float sample : samples_)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest > 0) {
        float scale = peak / loudest;
        for (float& sample : samples_)
            sample *= scale;
    }
    return AudioClip(std::move(name), channels_, std::move(samples_));
}

}  // namespace lumi
