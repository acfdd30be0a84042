#include "engine/audio/MusicLoop.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/audio/SoundSynth.h"

namespace lumi {
namespace {

constexpr double kBeat = 0.5;  // 120 beats a minute
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 16;
constexpr double kLength = kBars * kBar;

struct Chord {
    int bass;                  // MIDI note of the root, low
    std::array<int, 4> notes;  // the pad's voicing

    bool operator==(const Chord&) const = default;
};

constexpr Chord kCmaj7{36, {60, 64, 67, 71}};
constexpr Chord kAm7{45, {57, 60, 64, 67}};
constexpr Chord kFmaj7{41, {53, 57, 60, 64}};
constexpr Chord kG{43, {55, 59, 62, 67}};
constexpr Chord kEm7{40, {52, 55, 59, 62}};
constexpr Chord kDm7{38, {50, 53, 57, 60}};
constexpr Chord kGsus4{43, {55, 60, 62, 67}};

// One chord a bar; the last bar's suspension leads back to the first.
constexpr std::array<Chord, kBars> kProgression{
    kCmaj7, kAm7, kFmaj7, kG, kCmaj7, kEm7, kFmaj7, kG, kAm7, kFmaj7, kCmaj7, kG, kFmaj7, kEm7, kDm7, kGsus4,
};

struct MelodyNote {
    int bar;
    double beat;
    double beats;
    int note;
};

constexpr MelodyNote kMelody[] = {
    {0, 0, 2, 76},  {0, 2, 1, 79},  {0, 3, 1, 76},  {1, 0, 3, 72},  {1, 3, 1, 74},  {2, 0, 2, 72},
    {2, 2, 2, 69},  {3, 0, 3, 71},  {3, 3, 1, 74},  {4, 0, 2, 76},  {4, 2, 1, 79},  {4, 3, 1, 81},
    {5, 0, 3, 79},  {5, 3, 1, 76},  {6, 0, 2, 77},  {6, 2, 1, 76},  {6, 3, 1, 74},  {7, 0, 4, 74},
    {8, 0, 2, 72},  {8, 2, 2, 76},  {9, 0, 2, 77},  {9, 2, 2, 81},  {10, 0, 2, 79}, {10, 2, 1, 76},
    {10, 3, 1, 72}, {11, 0, 4, 74}, {12, 0, 2, 69}, {12, 2, 2, 72}, {13, 0, 2, 71}, {13, 2, 2, 67},
    {14, 0, 2, 69}, {14, 2, 2, 74}, {15, 0, 3, 71},
};

// A chord's pad: each note a slowly beating pair of voices, alternately left and right, swelling in
// and fading out, over a low root.
SoundSynth ChordPad(const Chord& chord, double length) {
    SoundSynth pad(length, 2);
    Envelope swell{.attack = 0.6f, .release = 0.8f};
    for (size_t i = 0; i < chord.notes.size(); ++i) {
        pad.Add(Tone{.start = 0,
                     .length = length,
                     .hz = NoteHz(chord.notes[i]),
                     .gain = 0.15f,
                     .wave = Wave::Chorus,
                     .envelope = swell,
                     .pan = i % 2 == 0 ? -0.35f : 0.35f});
    }
    pad.Add(Tone{.length = kBar,
                 .hz = NoteHz(chord.bass),
                 .gain = 0.22f,
                 .envelope = {.attack = 0.15f, .decay = 1.2f, .release = 0.4f}});
    return pad;
}

// Each chord rings a little into the next bar; the last one fades out by the end of the loop.
// A chord that comes back is laid down again rather than made again.
void AddPads(SoundSynth& music) {
    constexpr double kOverlap = 0.6;
    struct MadePad {
        Chord chord;
        double length;
        SoundSynth sound;
    };
    std::vector<MadePad> made;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kProgression[bar];
        double length = bar + 1 < kBars ? kBar + kOverlap : kBar;
        auto it = std::find_if(made.begin(), made.end(),
                               [&](const MadePad& m) { return m.chord == chord && m.length == length; });
        if (it == made.end())
            it = made.insert(made.end(), {chord, length, ChordPad(chord, length)});
        music.Mix(it->sound, bar * kBar, 1.0f, 0.0f);
    }
}

// The tune, plucked softly, with a quieter echo three eighths later on the other side.
void AddMelody(SoundSynth& music) {
    SoundSynth melody(kLength, 1);
    for (const MelodyNote& n : kMelody) {
        melody.Add(Tone{.start = n.bar * kBar + n.beat * kBeat,
                        .length = n.beats * kBeat,
                        .hz = NoteHz(n.note),
                        .gain = 0.16f,
                        .wave = Wave::Soft,
                        .envelope = {.attack = 0.02f, .decay = 0.6f, .release = 0.15f}});
    }
    constexpr double kEcho = 0.75 * kBeat;
    music.Mix(melody, 0, 1.0f, 0.15f);
    music.Mix(melody, kEcho, 0.375f, -0.45f);
}

}  // namespace

AudioClip SynthesiseMusicLoop(std::string name) {
    SoundSynth music(kLength, 2);
    AddPads(music);
    AddMelody(music);
    return std::move(music).ToClip(std::move(name), kMusicPeak);
}

}  // namespace lumi
