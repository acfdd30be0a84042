/*
 * Builds short sound effects in code, by name, from layered tones and noise bursts.
 * SynthesiseEffect looks the name up in a table of recipe functions, runs the one it finds, or
 * derives two chimes from the name's hash, and then turns the result into a clip. Chime, Arpeggio
 * and Tick are the building blocks the recipes share. The recipes take no input and use fixed
 * noise seeds. In each of them the last layer ends no later than the first number given to
 * SoundSynth, which is worth keeping when a layer is moved or lengthened.
 */
#include "engine/audio/EffectSounds.h"

#include <array>
#include <initializer_list>

#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

namespace lumi {
namespace {

// A struck bell: instant attack, ringing decay.
void Chime(SoundSynth& s, double at, float hz, double length, float gain) {
    // Designated initialisers must follow the order in which the struct declares its fields, and
    // fields left out take the struct's defaults. The decay is a third of the length, so a chime
    // of 0.33 decays at 0.11 and longer ones ring on in proportion.
    s.Add(Tone{.start = at,
               .length = length,
               .hz = hz,
               .gain = gain,
               .wave = Wave::Bell,
               .envelope = {.attack = 0.002f, .decay = static_cast<float>(length) / 3, .release = 0.04f}});
}

// Notes one after another, each ringing on under the next.
void Arpeggio(SoundSynth& s, double at, std::initializer_list<int> notes, double step, double noteLength,
              Wave wave, float gain) {
    for (int note : notes) {
        s.Add(Tone{
            .start = at,
            .length = noteLength,
            .hz = NoteHz(note),
            .gain = gain,
            .wave = wave,
            .envelope = {.attack = 0.003f, .decay = static_cast<float>(noteLength) / 3, .release = 0.03f}});
        // `at` is the function's own copy. Notes overlap whenever `noteLength` is greater than
        // `step`, and the last one ends at at + step * (count - 1) + noteLength.
        at += step;
    }
}

// A few milliseconds of bright noise: the mechanical part of clicks, pops and latches.
void Tick(SoundSynth& s, double at, float hz, float gain, uint32_t seed) {
    // The caller passes the seed. No two noise layers in these recipes share one: 11 to 26 and 30
    // are taken.
    s.Add(NoiseBurst{.start = at,
                     .length = 0.015,
                     .hz = hz,
                     .resonance = 1.5f,
                     .gain = gain,
                     .envelope = {.attack = 0.0005f, .decay = 0.003f, .release = 0.004f},
                     .seed = seed});
}

SoundSynth ButtonClick() {
    SoundSynth s(0.06, 1);
    s.Add(Tone{.length = 0.05,
               .hz = 2200,
               .endHz = 1600,
               .gain = 0.8f,
               .envelope = {.attack = 0.001f, .decay = 0.008f, .release = 0.01f}});
    // The noise starts together with the tone and lasts 0.015 of its 0.05, so it colours only the
    // attack.
    Tick(s, 0, 5000, 0.5f, 11);
    return s;
}

SoundSynth KeyClick() {
    SoundSynth s(0.05, 1);
    s.Add(Tone{.length = 0.04,
               .hz = 1250,
               .gain = 0.6f,
               .wave = Wave::Triangle,
               .envelope = {.attack = 0.001f, .decay = 0.006f, .release = 0.008f}});
    // Lower but louder noise than in ButtonClick (2500 against 5000, gain 0.8 against 0.5), which
    // makes for a duller click.
    Tick(s, 0, 2500, 0.8f, 12);
    return s;
}

SoundSynth Select() {
    SoundSynth s(0.1, 1);
    // The pitch rises by half, from 880 to 1320, and the slower attack of 0.004 keeps the start
    // free of a click.
    s.Add(Tone{.length = 0.09,
               .hz = 880,
               .endHz = 1320,
               .gain = 0.7f,
               .wave = Wave::Soft,
               .envelope = {.attack = 0.004f, .decay = 0.04f, .release = 0.03f}});
    return s;
}

// A rising bloop that lands on a bright chime.
SoundSynth Merge() {
    SoundSynth s(0.4, 1);
    s.Add(Tone{.length = 0.12,
               .hz = 330,
               .endHz = 660,
               .gain = 0.6f,
               .wave = Wave::Soft,
               .envelope = {.attack = 0.005f, .decay = 0.06f, .release = 0.04f}});
    // Both chimes enter at 0.07, while the rising tone still sounds until 0.12, so there is no
    // gap. The longer one ends at 0.07 + 0.33 = 0.4, the full length.
    Chime(s, 0.07, NoteHz(86), 0.33, 0.7f);
    Chime(s, 0.07, NoteHz(93), 0.3, 0.3f);
    return s;
}

// A soft thud: a falling low tone over a puff of dull noise.
SoundSynth Drop() {
    SoundSynth s(0.2, 1);
    s.Add(Tone{.length = 0.18,
               .hz = 190,
               .endHz = 85,
               .gain = 1.0f,
               .envelope = {.attack = 0.002f, .decay = 0.05f, .release = 0.05f}});
    // The noise is over at 0.05 while the tone goes on to 0.18: it marks the impact and leaves the
    // tail to the tone.
    s.Add(NoiseBurst{.length = 0.05,
                     .hz = 400,
                     .resonance = 0.8f,
                     .gain = 0.5f,
                     .envelope = {.attack = 0.001f, .decay = 0.015f, .release = 0.02f},
                     .seed = 13});
    return s;
}

// Something appears: an upward sweep with an airy shimmer.
SoundSynth Spawn() {
    SoundSynth s(0.3, 1);
    s.Add(Tone{.length = 0.28,
               .hz = 350,
               .endHz = 1050,
               .gain = 0.7f,
               .wave = Wave::Triangle,
               .envelope = {.attack = 0.01f, .decay = 0.12f, .release = 0.08f}});
    // The noise band climbs along with the tone, fourfold from 1500 to 6000 while the tone triples
    // from 350 to 1050.
    s.Add(NoiseBurst{.length = 0.25,
                     .hz = 1500,
                     .endHz = 6000,
                     .resonance = 2,
                     .gain = 0.25f,
                     .envelope = {.attack = 0.02f, .decay = 0.1f, .release = 0.1f},
                     .seed = 14});
    return s;
}

SoundSynth Collect() {
    SoundSynth s(0.32, 1);
    // The notes start at 0, 0.06 and 0.12 and last 0.2 each, so the last one ends at 0.32, exactly
    // the sound's length.
    Arpeggio(s, 0, {84, 88, 91}, 0.06, 0.2, Wave::Sine, 0.6f);
    return s;
}

// The classic two-note coin.
SoundSynth Coin() {
    SoundSynth s(0.35, 1);
    s.Add(Tone{.length = 0.07,
               .hz = NoteHz(83),
               .gain = 0.5f,
               .wave = Wave::Hollow,
               .envelope = {.attack = 0.002f, .release = 0.01f}});
    // Starts at the moment the first note ends, 0.07, so the two never overlap. Moving one means
    // changing the other's length or start.
    s.Add(Tone{.start = 0.07,
               .length = 0.28,
               .hz = NoteHz(88),
               .gain = 0.5f,
               .wave = Wave::Hollow,
               .envelope = {.attack = 0.002f, .decay = 0.09f, .release = 0.08f}});
    return s;
}

// The coin turned downwards, with a glint of metal.
SoundSynth Sell() {
    SoundSynth s(0.4, 1);
    s.Add(Tone{.length = 0.08,
               .hz = NoteHz(91),
               .gain = 0.5f,
               .wave = Wave::Triangle,
               .envelope = {.attack = 0.002f, .release = 0.01f}});
    // Steps down from note 91 to 84, where Coin steps up from 83 to 88; here too the second note
    // begins as the first ends.
    s.Add(Tone{.start = 0.08,
               .length = 0.3,
               .hz = NoteHz(84),
               .gain = 0.5f,
               .wave = Wave::Triangle,
               .envelope = {.attack = 0.002f, .decay = 0.1f, .release = 0.08f}});
    // Quiet noise under both notes, from the start to 0.35.
    s.Add(NoiseBurst{.length = 0.35,
                     .hz = 7000,
                     .resonance = 3,
                     .gain = 0.15f,
                     .envelope = {.attack = 0.01f, .decay = 0.1f, .release = 0.1f},
                     .seed = 15});
    return s;
}

// A rising major arpeggio of bells that opens into a held chord.
SoundSynth LevelUp() {
    SoundSynth s(0.8, 1);
    // The bells start at 0, 0.08, 0.16 and 0.24, so the chord at 0.32 falls on the next beat. The
    // last bell rings until 0.24 + 0.45 = 0.69, well into the chord.
    Arpeggio(s, 0, {72, 76, 79, 84}, 0.08, 0.45, Wave::Bell, 0.45f);
    for (int note : {84, 88, 91}) {
        // Three notes sound at once, so each has a low gain: 3 * 0.3 adds up to 0.9. The chord
        // ends at 0.32 + 0.48 = 0.8, the full length.
        s.Add(Tone{.start = 0.32,
                   .length = 0.48,
                   .hz = NoteHz(note),
                   .gain = 0.3f,
                   .wave = Wave::Soft,
                   .envelope = {.attack = 0.02f, .decay = 0.25f, .release = 0.12f}});
    }
    return s;
}

// Two low buzzes, the second lower: "no".
SoundSynth Error() {
    SoundSynth s(0.35, 1);
    s.Add(Tone{.length = 0.14,
               .hz = 196,
               .endHz = 185,
               .gain = 0.6f,
               .wave = Wave::Hollow,
               .envelope = {.attack = 0.005f, .release = 0.02f}});
    // The first buzz ends at 0.14, and the silence of 0.03 before this one makes them heard as
    // two.
    s.Add(Tone{.start = 0.17,
               .length = 0.18,
               .hz = 147,
               .endHz = 139,
               .gain = 0.6f,
               .wave = Wave::Hollow,
               .envelope = {.attack = 0.005f, .release = 0.03f}});
    return s;
}

// A bubble bursting: a fast falling blip.
SoundSynth Pop() {
    SoundSynth s(0.12, 1);
    // Falls to a quarter of its starting pitch, two octaves, within 0.1.
    s.Add(Tone{.length = 0.1,
               .hz = 1400,
               .endHz = 350,
               .gain = 1.0f,
               .envelope = {.attack = 0.001f, .decay = 0.03f, .release = 0.03f}});
    Tick(s, 0, 3000, 0.3f, 16);
    return s;
}

// The other bubble: a rising blip.
SoundSynth PopUp() {
    SoundSynth s(0.12, 1);
    // Shares its length with Pop but has no noise layer, which keeps it softer.
    s.Add(Tone{.length = 0.11,
               .hz = 450,
               .endHz = 1200,
               .gain = 1.0f,
               .envelope = {.attack = 0.002f, .decay = 0.04f, .release = 0.03f}});
    return s;
}

// Air moving past: noise swelling and falling while its band sweeps up.
SoundSynth Whoosh() {
    SoundSynth s(0.5, 1);
    // An attack of 0.22 and a release of 0.26 fill 0.48 of the 0.5, so the noise is nearly always
    // swelling or fading. Shortening the length means shortening these as well.
    s.Add(NoiseBurst{.length = 0.5,
                     .hz = 300,
                     .endHz = 3500,
                     .resonance = 1.2f,
                     .gain = 1.0f,
                     .envelope = {.attack = 0.22f, .release = 0.26f},
                     .seed = 17});
    return s;
}

// A pop that bursts into sparkling chimes.
SoundSynth Reward() {
    SoundSynth s(0.45, 1);
    s.Add(Tone{.length = 0.06,
               .hz = 600,
               .endHz = 1200,
               .gain = 0.6f,
               .envelope = {.attack = 0.001f, .decay = 0.02f, .release = 0.02f}});
    // The first two chimes enter at 0.05, just before the pop ends at 0.06. The third follows at
    // 0.12 and is quieter, like an echo.
    Chime(s, 0.05, NoteHz(91), 0.4, 0.6f);
    Chime(s, 0.05, NoteHz(96), 0.35, 0.35f);
    Chime(s, 0.12, NoteHz(100), 0.3, 0.25f);
    return s;
}

// The till: a short clack, then two bells struck together.
SoundSynth Purchase() {
    SoundSynth s(0.55, 1);
    s.Add(NoiseBurst{.length = 0.04,
                     .hz = 1800,
                     .resonance = 0.8f,
                     .gain = 0.7f,
                     .envelope = {.attack = 0.001f, .decay = 0.012f, .release = 0.02f},
                     .seed = 18});
    // The clack is over at 0.04, so the bells at 0.05 start clear of it and ring to the end at
    // 0.55.
    Chime(s, 0.05, NoteHz(88), 0.5, 0.6f);
    Chime(s, 0.05, NoteHz(93), 0.5, 0.45f);
    return s;
}

// A latch clicking open twice, then a rising two-note reveal.
SoundSynth Unlock() {
    SoundSynth s(0.45, 1);
    Tick(s, 0, 3500, 0.6f, 19);
    // The second click is lower than the first, 2500 after 3500, so the pair does not sound like a
    // plain repeat.
    Tick(s, 0.06, 2500, 0.6f, 20);
    s.Add(Tone{.start = 0.1,
               .length = 0.35,
               .hz = NoteHz(79),
               .gain = 0.5f,
               .wave = Wave::Soft,
               .envelope = {.attack = 0.005f, .decay = 0.12f, .release = 0.06f}});
    // The higher note enters 0.08 after the lower one, and both end together: 0.18 + 0.27 and 0.1
    // + 0.35 are both 0.45.
    s.Add(Tone{.start = 0.18,
               .length = 0.27,
               .hz = NoteHz(86),
               .gain = 0.5f,
               .wave = Wave::Soft,
               .envelope = {.attack = 0.005f, .decay = 0.1f, .release = 0.06f}});
    return s;
}

// A gentle falling ding-dong.
SoundSynth Notification() {
    SoundSynth s(0.6, 1);
    s.Add(Tone{.length = 0.35,
               .hz = NoteHz(81),
               .gain = 0.6f,
               .wave = Wave::Soft,
               .envelope = {.attack = 0.005f, .decay = 0.15f, .release = 0.1f}});
    // Enters while the first note still sounds (until 0.35) and ends at 0.18 + 0.42 = 0.6, the
    // full length.
    s.Add(Tone{.start = 0.18,
               .length = 0.42,
               .hz = NoteHz(77),
               .gain = 0.6f,
               .wave = Wave::Soft,
               .envelope = {.attack = 0.005f, .decay = 0.18f, .release = 0.15f}});
    return s;
}

// Cracking ice: a dull crunch, bright crackles and the tinkle of splinters.
SoundSynth IceBreak() {
    SoundSynth s(0.5, 1);
    s.Add(NoiseBurst{.length = 0.08,
                     .hz = 800,
                     .resonance = 0.7f,
                     .gain = 0.5f,
                     .envelope = {.attack = 0.001f, .decay = 0.025f, .release = 0.03f},
                     .seed = 21});
    // The gaps grow from 0.03 to 0.04, 0.05 and 0.06, so the crackle slows down as it dies away.
    constexpr std::array<double, 5> kCracks{0, 0.03, 0.07, 0.12, 0.18};
    for (size_t i = 0; i < kCracks.size(); ++i) {
        // Each crack is 500 higher than the one before, from 4000 to 6000, and has its own seed
        // from 22 to 26, so they are not copies of one burst. A sixth crack would take seed 27.
        s.Add(NoiseBurst{.start = kCracks[i],
                         .length = 0.03,
                         .hz = 4000 + 500.0f * i,
                         .resonance = 2,
                         .gain = 0.5f,
                         .envelope = {.attack = 0.0005f, .decay = 0.006f, .release = 0.01f},
                         .seed = 22 + static_cast<uint32_t>(i)});
    }
    // The splinters rise in pitch and fall in gain, and the last one ends at 0.15 + 0.3 = 0.45.
    Chime(s, 0.02, NoteHz(100), 0.25, 0.3f);
    Chime(s, 0.08, NoteHz(103), 0.25, 0.25f);
    Chime(s, 0.15, NoteHz(105), 0.3, 0.2f);
    return s;
}

// A charge-up zap sweeping three octaves.
SoundSynth EnergyCollect() {
    SoundSynth s(0.4, 1);
    // Shared by both layers, so they swell and fade as one sound.
    Envelope swell{.attack = 0.01f, .decay = 0.15f, .release = 0.08f};
    s.Add(Tone{
        .length = 0.35, .hz = 220, .endHz = 1760, .gain = 0.4f, .wave = Wave::Hollow, .envelope = swell});
    // Starts and ends at twice the first layer's pitch over the same length, so it stays an octave
    // above it. 220 to 1760 is a factor of 8, which is three octaves.
    s.Add(Tone{.length = 0.35, .hz = 440, .endHz = 3520, .gain = 0.3f, .envelope = swell});
    return s;
}

// A quick high run of bells with a glitter of noise.
SoundSynth GemCollect() {
    SoundSynth s(0.5, 1);
    // The last bell starts at 3 * 0.045 = 0.135 and ends at 0.435, just before the noise under it
    // ends at 0.45.
    Arpeggio(s, 0, {88, 92, 95, 100}, 0.045, 0.3, Wave::Bell, 0.4f);
    s.Add(NoiseBurst{.length = 0.45,
                     .hz = 6500,
                     .resonance = 4,
                     .gain = 0.1f,
                     .envelope = {.attack = 0.02f, .decay = 0.12f, .release = 0.1f},
                     .seed = 30});
    return s;
}

// Holds a plain function pointer, so the table can be constexpr and a sound is built only when its
// recipe is called. The names view string literals, which live as long as the program.
struct Recipe {
    std::string_view name;
    SoundSynth (*make)();
};

// Several names share a sound where they mean the same moment.
constexpr Recipe kRecipes[] = {
    {"ButtonClick", ButtonClick},
    {"KeyClick", KeyClick},
    {"Select", Select},
    {"Merge", Merge},
    {"MergeItem", Merge},
    {"Drop", Drop},
    {"ItemPlace", Drop},
    {"Spawn", Spawn},
    {"Generate", Spawn},
    {"Collect", Collect},
    {"Coin", Coin},
    {"CoinCollect", Coin},
    {"Sell", Sell},
    {"LevelUp", LevelUp},
    {"Celebrate", LevelUp},
    {"Error", Error},
    {"Pop", Pop},
    {"BubblePop", Pop},
    {"BubblePopB", PopUp},
    {"Whoosh", Whoosh},
    {"Reward", Reward},
    {"PopReward", Reward},
    {"Purchase", Purchase},
    {"PurchaseSuccess", Purchase},
    {"Unlock", Unlock},
    {"Notification", Notification},
    {"IceBreak", IceBreak},
    {"EnergyCollect", EnergyCollect},
    {"GemCollect", GemCollect},
};

const Recipe* FindRecipe(std::string_view name) {
    for (const Recipe& recipe : kRecipes) {
        // The match is exact, including case, and the first entry wins if a name is listed twice.
        // The returned pointer goes into the constant table and stays valid.
        if (recipe.name == name)
            return &recipe;
    }
    return nullptr;
}

// FNV-1a: a stable number for a name on every machine.
uint32_t NameHash(std::string_view name) {
    // The loop casts each char to unsigned first, since plain char is signed on some platforms and
    // bytes above 127 would then hash differently. The multiplication is meant to wrap at 32 bits.
    uint32_t hash = 2166136261u;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// Two chimes on notes of a pentatonic scale picked by the name.
SoundSynth ChimeFromName(std::string_view name) {
    constexpr std::array<int, 10> kScale{72, 74, 76, 79, 81, 84, 86, 88, 91, 93};
    constexpr std::array<int, 4> kLeaps{2, 3, 4, 5};
    uint32_t hash = NameHash(name);
    size_t first = hash % kScale.size();
    // The leaps of 2 to 5 are shorter than the scale of 10, so the second note never equals the
    // first. With first at 8 (note 91) and a leap of 5, 13 % 10 gives 3, note 79. The leap and the
    // delay below use higher bits of the hash than its lowest byte, for more variety between
    // names.
    size_t second = (first + kLeaps[(hash >> 8) % kLeaps.size()]) % kScale.size();
    SoundSynth s(0.32, 1);
    Chime(s, 0, NoteHz(kScale[first]), 0.2, 0.6f);
    // The second chime starts between 0.08 and 0.11, so it ends by 0.31, inside the sound's 0.32.
    Chime(s, 0.08 + 0.01 * ((hash >> 16) % 4), NoteHz(kScale[second]), 0.2, 0.6f);
    return s;
}

}  // namespace

bool HasEffectRecipe(std::string_view name) {
    // False does not mean there is no sound: SynthesiseEffect still makes a chime for such a name.
    return FindRecipe(name) != nullptr;
}

AudioClip SynthesiseEffect(std::string name) {
    // Points into the table, not into `name`, so moving the name later leaves it valid.
    const Recipe* recipe = FindRecipe(name);
    if (!recipe)
        Log::Info("No sound designed for '" + name + "': it gets a chime made from its name");
    SoundSynth sound = recipe ? recipe->make() : ChimeFromName(name);
    // The name is moved only here, after the lookup, the log line and ChimeFromName have read it.
    // Recipes and name chimes are given the same peak.
    return std::move(sound).ToClip(std::move(name), kEffectPeak);
}

}  // namespace lumi
