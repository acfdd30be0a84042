#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace lumi {

// The pitch of a MIDI note number (69 is A4, 440 Hz).
float NoteHz(int midiNote);

// How a voice's level moves: a linear rise from silence, an exponential fall, and a linear fade to
// silence at the end of the voice, so every voice starts and ends at zero.
struct Envelope {
    float attack = 0.005f;  // seconds from silence to full level
    float decay = 0;        // time constant (seconds) of the fall after the attack; 0 holds full level
    float release = 0.01f;  // seconds of the final fade
};

// Tone colours, each a few partials so nothing aliases.
enum class Wave {
    Sine,
    Soft,      // sine with a little of the 2nd and 3rd harmonics: warm
    Bell,      // inharmonic partials: chimes and bells
    Hollow,    // odd harmonics: a soft square, for buzzes and retro coins
    Triangle,  // odd harmonics falling fast: a mellow tick
    Chorus,    // two sines a few cents apart, beating slowly: pads
};

struct Tone {
    double start = 0;     // seconds into the sound
    double length = 0.1;  // seconds, the release included
    float hz = 440;
    float endHz = 0;  // glides exponentially to this pitch over the length; 0 holds the pitch
    float gain = 0.5f;
    Wave wave = Wave::Sine;
    Envelope envelope;
    float pan = 0;  // -1 left .. 1 right; mono sounds ignore it
};

// White noise through a band-pass filter whose centre can sweep.
struct NoiseBurst {
    double start = 0;
    double length = 0.1;
    float hz = 2000;      // centre of the band
    float endHz = 0;      // sweeps exponentially to this centre; 0 holds it
    float resonance = 1;  // higher: a narrower band
    float gain = 0.5f;
    Envelope envelope;
    uint32_t seed = 1;
    float pan = 0;
};

// A buffer that tones and noise are mixed into, turned into a clip at the end. Everything is
// computed from its parameters alone, so the same calls always make the same samples.
class SoundSynth {
public:
    SoundSynth(double seconds, int channels);

    // Voices reaching past the end are cut there, and fade out by the cut.
    void Add(const Tone& tone);
    void Add(const NoiseBurst& noise);
    // Lays another sound over this one from `at` seconds, scaled by gain. A mono sound is placed at
    // the pan; a stereo one keeps its own sides.
    void Mix(const SoundSynth& other, double at, float gain, float pan);

    double Seconds() const { return static_cast<double>(frames_) / AudioClip::kSampleRate; }
    // Scales the sound so its loudest sample is `peak` (silence stays silent) and makes the clip.
    AudioClip ToClip(std::string name, float peak) &&;

private:
    struct Span {
        int first = 0;
        int count = 0;
    };
    // The frames a voice covers, cut at the end of the sound.
    Span SpanOf(double start, double length) const;
    void MixFrame(int frame, float sample, float left, float right);
    // Mixes wave_ times levels_ in from the first frame.
    void MixVoice(int first, int frames, float gain, float pan);

    int channels_;
    int frames_;
    std::vector<float> samples_;
    // Scratch for the voice being added: its waveform and its envelope, frame by frame.
    std::vector<float> wave_;
    std::vector<float> levels_;
};

}  // namespace lumi
