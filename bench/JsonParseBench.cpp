// Reading a long list of records, as a save file whose prize stack grew while the board stayed
// full: 100 000 prizes. The read, with its limits of size and nesting, must take linear time:
// target under 150 ms for the whole list, and a tenth of that for a tenth of the list.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/data/Json.h"

namespace {

std::string PrizeList(int count) {
    std::string text = R"({"prizes": [)";
    for (int i = 0; i < count; ++i)
        text += std::string(i ? "," : "") + R"({"itemId": "coin_2", "quantity": 1, "sourceDescription": "Level 3 Reward"})";
    return text + "]}";
}

void BM_ParseLongListOfRecords(benchmark::State& state) {
    const std::string text = PrizeList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        lumi::JsonValue json;
        std::string error;
        benchmark::DoNotOptimize(lumi::Json::Parse(text, json, error));
    }
    state.SetLabel("budget 150 ms at 100000");
}
BENCHMARK(BM_ParseLongListOfRecords)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
