/*
 * Checks the synthesised sounds by measuring their samples: length, peak, loudness and how much
 * two clips resemble each other. Most bank cases read one shared SoundBank that the suite fills
 * once, so they must leave its clips as they are. The background cases use banks of their own,
 * where a worker makes the clips and Collect brings them in once it is done. The last group calls
 * SynthesiseEffect directly, without a bank.
 */
#include "engine/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string_view>

#include "engine/audio/EffectSounds.h"
#include "engine/audio/MusicLoop.h"
#include "engine/core/Log.h"

namespace lumi {
namespace {

// The game's sound effect ids, and the everyday names the shell and tools use.
constexpr std::array<std::string_view, 15> kGameEffects{
    "ButtonClick", "KeyClick",  "PurchaseSuccess", "MergeItem",     "ItemPlace",
    "IceBreak",    "BubblePop", "BubblePopB",      "EnergyCollect", "GemCollect",
    "CoinCollect", "PopReward", "Celebrate",       "Generate",      "Select",
};
// ButtonClick is in both lists, so the shared bank is asked for it twice.
constexpr std::array<std::string_view, 15> kCommonEffects{
    "ButtonClick", "Merge",  "Spawn",    "Collect", "Coin", "LevelUp", "Error",        "Pop",
    "Whoosh",      "Reward", "Purchase", "Unlock",  "Drop", "Sell",    "Notification",
};

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

float Rms(std::span<const float> samples) {
    // The 0.0 makes the sum a double; a float start value would add up in float and lose precision
    // over a long clip.
    double sum = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / samples.size()));
}

// How alike two waveforms are: 1 for the same shape, near 0 for unrelated sounds.
double Likeness(const AudioClip& a, const AudioClip& b) {
    // Only the common length is compared, but the energies cover both whole clips, so a difference
    // in length lowers the score. Dividing by them also cancels out loudness, and the absolute
    // value makes an inverted copy count as alike.
    size_t common = std::min(a.Samples().size(), b.Samples().size());
    double dot =
        std::inner_product(a.Samples().begin(), a.Samples().begin() + common, b.Samples().begin(), 0.0);
    double energyA = std::inner_product(a.Samples().begin(), a.Samples().end(), a.Samples().begin(), 0.0);
    double energyB = std::inner_product(b.Samples().begin(), b.Samples().end(), b.Samples().begin(), 0.0);
    return std::abs(dot) / std::sqrt(energyA * energyB);
}

class SoundBankTest : public ::testing::Test {
protected:
    // Synthesised once: every case below reads the same bank.
    static void SetUpTestSuite() {
        // Both calls add to the same bank: the second keeps the clips of the first.
        bank = new SoundBank();
        bank->Synthesise(kGameEffects);
        bank->Synthesise(kCommonEffects);
    }
    static void TearDownTestSuite() {
        delete bank;
        bank = nullptr;
    }

    static const AudioClip& ClipOf(std::string_view name) {
        const AudioClip* clip = bank->Find(name);
        EXPECT_NE(clip, nullptr) << name;
        return *clip;
    }

    static inline SoundBank* bank = nullptr;
};

TEST_F(SoundBankTest, EveryEffectNameHasASoundDesignedForIt) {
    for (auto names : {kGameEffects, kCommonEffects}) {
        for (std::string_view name : names)
            EXPECT_TRUE(HasEffectRecipe(name)) << name;
    }
}

TEST_F(SoundBankTest, EffectsAreShortUnclippedAndStartAndEndInSilence) {
    for (auto names : {kGameEffects, kCommonEffects}) {
        for (std::string_view name : names) {
            SCOPED_TRACE(name);
            const AudioClip& clip = ClipOf(name);
            EXPECT_EQ(clip.Name(), name);
            EXPECT_GE(clip.Duration(), 0.05);
            EXPECT_LE(clip.Duration(), 0.8);
            EXPECT_TRUE(std::all_of(clip.Samples().begin(), clip.Samples().end(),
                                    [](float s) { return std::isfinite(s); }));
            EXPECT_NEAR(Peak(clip.Samples()), kEffectPeak, 1e-4);
            // A clip that began or ended away from zero would make an audible click.
            EXPECT_LT(std::abs(clip.Samples().front()), 1e-3);
            EXPECT_LT(std::abs(clip.Samples().back()), 1e-3);
        }
    }
}

TEST_F(SoundBankTest, EffectsOfOneSetSoundDifferentFromEachOther) {
    for (auto names : {kGameEffects, kCommonEffects}) {
        for (size_t i = 0; i < names.size(); ++i) {
            // Starting at i + 1 visits each pair once, 105 pairs for 15 names, and never compares
            // a clip with itself. The two lists are not compared with each other, as ButtonClick
            // would then match itself.
            for (size_t j = i + 1; j < names.size(); ++j) {
                EXPECT_LT(Likeness(ClipOf(names[i]), ClipOf(names[j])), 0.5)
                    << names[i] << " vs " << names[j];
            }
        }
    }
}

TEST_F(SoundBankTest, MusicIsAQuietSeamlessStereoLoop) {
    const AudioClip& music = ClipOf(SoundBank::kMusic);
    ASSERT_EQ(music.Channels(), 2);
    EXPECT_GE(music.Duration(), 20.0);
    EXPECT_LE(music.Duration(), 40.0);
    EXPECT_NEAR(Peak(music.Samples()), kMusicPeak, 1e-4);

    // The loop's ends are silent and its first and last milliseconds quiet, so the jump from the
    // end back to the start is inaudible.
    constexpr size_t kSecond = 2 * AudioClip::kSampleRate;  // stereo: two samples a frame
    // 88200 / 500 gives 176 samples, which is 88 stereo frames or about two milliseconds.
    constexpr size_t kEdge = kSecond / 500;
    std::span<const float> samples = music.Samples();
    // Two samples are one stereo frame, the very first and the very last of the loop.
    EXPECT_LT(Peak(samples.first(2)), 1e-3f);
    EXPECT_LT(Peak(samples.last(2)), 1e-3f);
    EXPECT_LT(Peak(samples.first(kEdge)), 0.02f);
    EXPECT_LT(Peak(samples.last(kEdge)), 0.02f);

    // ...and nowhere in between does it drop out.
    for (size_t start = kSecond; start + 2 * kSecond <= samples.size(); start += kSecond) {
        EXPECT_GT(Rms(samples.subspan(start, kSecond)), 0.02f) << "second " << start / kSecond;
    }
}

TEST_F(SoundBankTest, SynthesisingAgainKeepsTheClipsInPlace) {
    const AudioClip* coin = bank->Find("Coin");
    size_t size = bank->Size();

    bank->Synthesise(kCommonEffects);

    // Compares addresses, not contents: a pointer handed out earlier must stay valid when the same
    // names are made again.
    EXPECT_EQ(bank->Find("Coin"), coin);
    EXPECT_EQ(bank->Size(), size);
    EXPECT_EQ(bank->Find("Thunder"), nullptr);
}

// Made on a worker thread, the clips are those a synthesis on the spot makes, they join the bank
// only once it is done, and clips already there stay in place.
TEST_F(SoundBankTest, ABackgroundSynthesisMakesTheSameClipsOnceItIsDone) {
    SoundBank background;
    constexpr std::array<std::string_view, 2> kFirst{"Coin", "Pop"};
    background.Synthesise(kFirst);
    const AudioClip* coin = background.Find("Coin");

    background.SynthesiseInBackground(kGameEffects);
    background.Wait();
    // Wait only lets the worker finish; it is Collect that puts the clips into the bank and
    // returns true.
    EXPECT_TRUE(background.Collect());
    EXPECT_EQ(background.Find("Coin"), coin);
    // The three extra clips are Coin, Pop and the music, which came with the first synthesis.
    EXPECT_EQ(background.Size(), kGameEffects.size() + 3);
    for (std::string_view name : kGameEffects) {
        ASSERT_NE(background.Find(name), nullptr) << name;
        // The samples must match exactly, so the thread a clip is made on has no influence on it.
        EXPECT_TRUE(std::ranges::equal(background.Find(name)->Samples(), bank->Find(name)->Samples())) << name;
    }
    EXPECT_TRUE(std::ranges::equal(background.Find(SoundBank::kMusic)->Samples(), bank->Find(SoundBank::kMusic)->Samples()));
}

TEST(SoundBankBackgroundTest, ClipsAreMissingUntilTheWorkerIsDoneAndABankGoingAwayWaitsForIt) {
    SoundBank bank;
    bank.SynthesiseInBackground(kCommonEffects);
    // Polls until the worker is done. Until Collect returns true no clip may be found; with a
    // quick worker the body may never run.
    while (!bank.Collect())
        EXPECT_EQ(bank.Find("Coin"), nullptr);
    EXPECT_NE(bank.Find("Coin"), nullptr);

    SoundBank leaving;
    // Nothing is collected here. The bank goes out of scope while its worker may still be running,
    // so its destructor has to wait for it.
    leaving.SynthesiseInBackground(kGameEffects);
}

TEST(EffectSoundsTest, EveryEffectNameHasASoundDesignedForIt) {
    for (auto names : {kGameEffects, kCommonEffects}) {
        for (std::string_view name : names)
            EXPECT_TRUE(HasEffectRecipe(name)) << name;
    }
}

TEST(EffectSoundsTest, SameNameMakesTheSameSamples) {
    // Rainbow is in neither list above, so the rule is also checked for a name outside them.
    for (std::string_view name : {"Whoosh", "IceBreak", "Rainbow"}) {
        AudioClip first = SynthesiseEffect(std::string(name));
        AudioClip second = SynthesiseEffect(std::string(name));
        EXPECT_TRUE(std::ranges::equal(first.Samples(), second.Samples())) << name;
    }
}

TEST(EffectSoundsTest, UnknownNamesGetDistinctChimesFromTheirNames) {
    LogCapture log;
    AudioClip sparkle = SynthesiseEffect("Sparkle");
    AudioClip thunder = SynthesiseEffect("Thunder");

    EXPECT_TRUE(log.Contains(LogLevel::Info, "Sparkle"));
    EXPECT_GE(sparkle.Duration(), 0.05);
    EXPECT_LE(sparkle.Duration(), 0.8);
    EXPECT_NEAR(Peak(sparkle.Samples()), kEffectPeak, 1e-4);
    // Both names are outside the lists, and the chime depends on the name, so the two must not
    // come out alike.
    EXPECT_LT(Likeness(sparkle, thunder), 0.5);
}

}  // namespace
}  // namespace lumi
