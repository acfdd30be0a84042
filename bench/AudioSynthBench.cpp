/*
 * Times the sound synthesis of start-up in three benchmarks: the bank filled as a whole, the music
 * loop alone and the effects alone. The last two call the synthesis functions directly, so their
 * times help show which part of the whole is slow.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/audio/EffectSounds.h"
#include "engine/audio/MusicLoop.h"
#include "engine/audio/SoundBank.h"

namespace lumi {
namespace {

// The effects the game makes at start-up.
constexpr std::array<std::string_view, 15> kGameEffects{
    "ButtonClick", "KeyClick",  "PurchaseSuccess", "MergeItem",     "ItemPlace",
    "IceBreak",    "BubblePop", "BubblePopB",      "EnergyCollect", "GemCollect",
    "CoinCollect", "PopReward", "Celebrate",       "Generate",      "Select",
};

// Everything start-up synthesises: the whole budget is about 100 ms.
void BM_SynthesiseStartupSounds(benchmark::State& state) {
    for (auto _ : state) {
        // A new bank for each iteration, so no sound made in an earlier one can be reused.
        SoundBank bank;
        bank.Synthesise(kGameEffects);
        benchmark::DoNotOptimize(bank.Find(SoundBank::kMusic));
    }
    state.SetLabel("budget 100 ms");
}
BENCHMARK(BM_SynthesiseStartupSounds)->Unit(benchmark::kMillisecond);

void BM_SynthesiseMusicLoop(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SynthesiseMusicLoop("Music"));
}
BENCHMARK(BM_SynthesiseMusicLoop)->Unit(benchmark::kMillisecond);

void BM_SynthesiseEffects(benchmark::State& state) {
    for (auto _ : state) {
        // One iteration makes all 15 effects, so a reported 30 ms would mean 2 ms per effect.
        for (std::string_view name : kGameEffects)
            benchmark::DoNotOptimize(SynthesiseEffect(std::string(name)));
    }
}
BENCHMARK(BM_SynthesiseEffects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumi
